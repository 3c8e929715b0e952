/*
 * Each text is its own copy of one cached template. The static Show makes the copy and passes the
 * text to that copy's InitText, which places and styles it and then starts Float. Nothing keeps
 * hold of the copy afterwards: the end of Float's sequence destroys its node.
 */
#include "game/feedback/FloatingBase.h"

#include "engine/core/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace gw
{
void FloatingBase::Init()
{
    if (!_basePrefab)
        _basePrefab = Templates::Get(templateName);
}

void FloatingBase::Show(Vec3 worldPos, std::string_view text, const Options &options)
{
    _basePrefab.Instantiate().Get<FloatingBase>()->InitText(worldPos, text, options);
}

void FloatingBase::Show(Vec3 worldPos, std::string_view text)
{
    Show(worldPos, text, Options());
}

void FloatingBase::InitText(Vec3 worldPos, std::string_view text, const Options &options)
{
    GetNode().SetActive(true);
    GetNode().SetPosition(worldPos + Vec3(options.xOffset, options.yOffset, options.zOffset));
    floatingText->SetText(text);
    if (options.overrideFontSize > 0)
        floatingText->SetFontSize(options.overrideFontSize);
    if (options.overrideColor != colors::clear)
        floatingText->SetColor(options.overrideColor);
    if (options.newIcon)
    {
        icon->SetSprite(options.newIcon);
        icon->GetNode().SetActive(true);
    }
    Float(options.durationOverride);
}

// With the default hold of 0.2 s, and after a wait of one frame, the rise ends at 0.6 s and both
// fades run from 0.2 s to 1.2 s.
void FloatingBase::Float(float holdSeconds)
{
    constexpr float rise = 0.33f;
    constexpr float riseSeconds = 0.6f;
    constexpr float fadeSeconds = 1;
    Node &node = GetNode();
    // Runs outside the sequence, from the end of the rise. It is over at 0.6 s plus the hold,
    // before the fades end at 1 s plus the hold and the node goes.
    const auto settle = [&node, holdSeconds] { tween::Scale(node, 1, holdSeconds); };
    Sequence()
        .AppendInterval(Clock::FrameTime())
        .Append(tween::Move(node, node.Position() + axis::up * rise, riseSeconds).OnComplete(settle))
        .Join(tween::Fade(*floatingText, 0, fadeSeconds).Delayed(holdSeconds))
        .Join(tween::Fade(*icon, 0, fadeSeconds).Delayed(holdSeconds))
        .OnComplete([&node] { node.Destroy(); });
}
} // namespace gw
