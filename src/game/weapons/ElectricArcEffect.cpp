/*
 * Draws an arc between two points as a line and destroys its node when the effect ends. Play
 * readies the line and starts two things side by side: a tween sequence that fades and pulses the
 * line and then ends the node, and a routine that shifts the points. The drift of each point stays
 * in _offsets between steps, so the shape creeps instead of jumping.
 */
#include "game/weapons/ElectricArcEffect.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/LineView.h"
#include "engine/render/RenderTweens.h"
#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

namespace gw
{
namespace
{
constexpr float fallbackWidth = 0.2f;
constexpr float finalWidth = 0.01f;
constexpr int pulses = 6;
constexpr float sidewaysJitter = 0.02f;
constexpr float upwardJitter = 0.005f;

// Turns the line white and leaves its alpha to the fade, which may well end first.
Tween Whiten(Material &material, float duration)
{
    return tween::To(
        material, [&material] { return material.GetColor(); },
        [&material](Color now) { material.SetColor(now.WithAlpha(material.GetColor().a)); }, colors::white,
        duration);
}
} // namespace

void ElectricArcEffect::Play(Vec3 from, Vec3 to, bool isFinalArc)
{
    if (!lr)
        lr = GetNode().Get<LineView>();
    // Jitter divides by jaggedPoints - 1, so a single point would mean 0 / 0.
    jaggedPoints = std::max(jaggedPoints, 2);
    lr->SetPointCount(jaggedPoints);
    // The pulses are fractions of this width, so at zero they would have nothing to work on.
    if (lr->Width() <= 0)
        lr->SetWidth(fallbackWidth);

    tween::KillAll(*lr);
    FadeAndPulse(isFinalArc).OnComplete([this] { GetNode().Destroy(); }).OwnedBy(*this);
    _jittering.Stop();
    _jittering = Run(AnimateArc(from, to));
}

Sequence ElectricArcEffect::FadeAndPulse(bool isFinalArc) const
{
    const Sequence sequence;
    if (isFinalArc)
        sequence.Join(Whiten(lr->GetMaterial(), life));
    sequence.Join(tween::Fade(lr->GetMaterial(), 0, fadeTime));

    const float width = lr->Width();
    const float halfPulse = life / (2 * pulses);
    for (int i = 0; i < pulses; ++i)
    {
        const float narrow = width * Random::ForLooks().Between(0.2f, 0.4f);
        sequence.Join(tween::Width(*lr, narrow, halfPulse).Eased(Ease::InOutSine));
        sequence.Append(tween::Width(*lr, width, halfPulse).Eased(Ease::InOutSine));
    }
    if (isFinalArc)
        sequence.Append(tween::Width(*lr, finalWidth, shrinkTime));
    return sequence;
}

Routine ElectricArcEffect::AnimateArc(Vec3 from, Vec3 to)
{
    _offsets.resize(jaggedPoints, Vec3(0));
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Clock::FrameTime())
    {
        Jitter(from, to);
        // Frames with no frame time are waited out, which keeps the points still and elapsed
        // unchanged while the game is frozen.
        do
            co_await NextFrame();
        while (Clock::FrameTime() == 0);
    }
}

void ElectricArcEffect::Jitter(Vec3 from, Vec3 to)
{
    Generator &chance = Random::ForLooks();
    const Vec3 sideways = glm::cross(Normalized(to - from), axis::up);
    const int last = jaggedPoints - 1;
    for (int i = 0; i <= last; ++i)
    {
        Vec3 &offset = _offsets[i];
        // The two ends keep a zero offset, which pins the arc to from and to.
        if (i != 0 && i != last)
        {
            offset += sideways * chance.Between(-sidewaysJitter, sidewaysJitter);
            offset += axis::up * chance.Between(-upwardJitter, upwardJitter);
            // The steps add up, so the drift is cut back to jaggedness in length: with 0.15, an
            // offset 0.2 long becomes 0.15.
            offset = MoveTowards(Vec3(0), offset, jaggedness);
        }
        lr->SetPoint(i, Lerp(from, to, static_cast<float>(i) / static_cast<float>(last)) + offset);
    }
}
} // namespace gw
