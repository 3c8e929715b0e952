/*
 * Plays bursts of icons that spread from a point and converge on a target, and single icons that
 * drift and fade. Both look up an entry by type, take an icon from the pool through TakeIcon and
 * place it in the canvas's local space. The icon goes back to the pool when its tween completes,
 * and a burst's callbacks are called from that same completion.
 */
#include "game/hud/UIParticleController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/hud/UIParticlePooler.h"

namespace gw
{
namespace
{
// One icon stands for this many hits, which halves the number of icons in flight.
constexpr int hitsPerIcon = 2;

void CallIfSet(const std::function<void()> &callback)
{
    if (callback)
        callback();
}
} // namespace

void UIParticleController::OnWake()
{
    TakeOverInstance();
}

UIParticleData UIParticleController::PlayUIParticle(UIParticleType type, UIParticleBurst burst)
{
    const UIParticleEntry *entry = FindEntry(type);
    // Integer division: 10 gives 5 icons and 10 hits, while 7 gives 3 icons and 6 hits. A type
    // without an entry plays nothing and returns an empty result.
    burst.amount /= hitsPerIcon;
    return entry ? PlayUIParticle(*entry, burst) : UIParticleData{};
}

UIParticleData UIParticleController::PlayUIParticle(const UIParticleEntry &entry,
                                                    const UIParticleBurst &burst)
{
    // A burst without a screen point starts at the origin of the canvas's local space.
    const Vec2 start = burst.screenPoint ? GetCanvasLocalPosition(*burst.screenPoint) : Vec2(0);
    const Vec2 target = GetCanvasLocalPosition(*entry.TargetRect) + entry.targetOffset;
    // A converge duration of 1 with a variance of 0.2 ranges from 0.8 to 1.2 seconds.
    const float quickest = (1 - burst.convergeDurationVariance) * burst.convergeDuration;
    const float slowest = (1 + burst.convergeDurationVariance) * burst.convergeDuration;
    // The icons land long after this call has returned, so they share one copy of the burst
    // instead of referring to the caller's.
    const auto callbacks = std::make_shared<const UIParticleBurst>(burst);

    for (int index = 0; index < burst.amount; ++index)
    {
        UIParticle &icon = TakeIcon(entry, start, burst.scaleOverride, burst.particleParent);
        const Vec2 outward = start + Random::InUnitCircle() * burst.spread;
        const float convergeSeconds = Random::Between(quickest, slowest);
        // The first and the last icon are told by their index, so a burst of one raises both
        // callbacks. The pooler is captured directly, and the controller is not needed on landing.
        const auto land = [pool = _uiParticlePooler, &icon, index, callbacks] {
            if (index == 0)
                CallIfSet(callbacks->firstParticleHit);
            for (int hit = 0; hit < hitsPerIcon; ++hit)
                CallIfSet(callbacks->particleHit);
            // Released before onComplete, so the last icon is already back in the pool when that
            // callback runs.
            pool->Release(icon);
            if (index == callbacks->amount - 1)
                CallIfSet(callbacks->onComplete);
        };
        // The outward move and the spin share the spread time; the flight to the target begins
        // once they end.
        icon.MoveTween =
            Sequence()
                .Append(tween::AnchoredMove(icon.Rect(), outward, burst.spreadDuration).Eased(Ease::OutSine))
                .Join(tween::LocalSpin(icon.GetNode(), {0, 0, burst.rotation}, burst.spreadDuration)
                          .Eased(Ease::InOutCirc))
                .Append(tween::AnchoredMove(icon.Rect(), target, convergeSeconds).Eased(Ease::InQuart))
                .OnComplete(land);
    }
    // The earliest and latest possible landing and the number of icons. A spread of 0.3 with the
    // range 0.8 to 1.2 gives 1.1 and 1.5 seconds.
    return {quickest + burst.spreadDuration, slowest + burst.spreadDuration, burst.amount};
}

void UIParticleController::PlayFloatUpFadeFromRect(UIParticleType type, const Node &fromRect, float yOffset,
                                                   float duration, float startAlpha, float endAlpha,
                                                   std::optional<float> scaleOverride, Node *particleParent)
{
    const UIParticleEntry *entry = FindEntry(type);
    if (!entry)
        return;
    // The entry's offset shifts the starting point here, whereas in a burst it shifts the target.
    const Vec2 start = GetCanvasLocalPosition(fromRect) + entry->targetOffset;
    UIParticle &icon = TakeIcon(*entry, start, scaleOverride, particleParent);
    icon._image->SetAlpha(startAlpha);
    icon.MoveTween = Sequence()
                         .Append(tween::AnchoredMove(icon.Rect(), start + Vec2(0, yOffset), duration))
                         .Join(tween::Fade(*icon._image, endAlpha, duration))
                         .OnComplete([pool = _uiParticlePooler, &icon] { pool->Release(icon); });
}

Vec2 UIParticleController::GetCanvasLocalPosition(Vec2 screenPoint) const
{
    return _canvas->Rect().ScreenToLocal(screenPoint);
}

Vec2 UIParticleController::GetCanvasLocalPosition(const Node &rect) const
{
    // The node's position is taken as a screen point, and its depth is dropped.
    return GetCanvasLocalPosition(Vec2(rect.Position()));
}

const UIParticleEntry *UIParticleController::FindEntry(UIParticleType type) const
{
    // If two entries share a type, the first one wins.
    for (const UIParticleEntry &entry : _uiParticleEntries)
        if (entry.Type == type)
            return &entry;
    Log::Warning("[UIParticle] No entry for particle type {}", int(type));
    return nullptr;
}

UIParticle &UIParticleController::TakeIcon(const UIParticleEntry &entry, Vec2 position,
                                           std::optional<float> scale, Node *parent)
{
    UIParticle &icon = _uiParticlePooler->Get();
    icon.Init(entry.Sprite);
    // The parent is set before the scale and the position, since both are relative to it.
    if (parent)
        icon.GetNode().SetParent(parent);
    if (scale)
        icon.GetNode().SetLocalScale(*scale);
    icon.Rect().SetAnchoredPosition(position);
    return icon;
}
} // namespace gw
