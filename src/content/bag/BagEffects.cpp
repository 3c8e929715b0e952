#include "content/bag/BagEffects.h"

#include "content/widgets/Widgets.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/run/DrawLayers.h"
#include "game/run/GameManager.h"

namespace gw
{
namespace
{
// Over the tray, as items merge there too.
void Emit(Node &node, int order, ParticleSettings settings)
{
    constexpr int overEverySlot = 4000;
    node.Add<ParticleEmitter>(std::move(settings)).SetSorting(sorting::tray, overEverySlot + order);
}

// A flash, a ring and a shower of stars in the new level's colour; each level's is a little grander.
void BuildMergeBurst(Node &root, std::size_t level)
{
    const Color color = palette::itemLevels[level];
    const int stars = 8 + 4 * static_cast<int>(level);
    root.SetLocalScale(0.9f + 0.12f * static_cast<float>(level));
    Emit(root, 0,
         {.sprites = {Sprite::Get("fx/glow")},
          .burst = 1,
          .lifetime = 0.35f,
          .size = 4.2f,
          .colorOverLife = {{0, colors::white}, {0.3f, color.WithAlpha(0.7f)}, {1, color.WithAlpha(0)}},
          .additive = true,
          .destroysNode = true});
    Emit(root.AddChild("Ring"), 1,
         {.sprites = {Sprite::Get("fx/shock_ring")},
          .burst = 1,
          .lifetime = 0.4f,
          .size = 4,
          .sizeOverLife = {{0, 0.2f}, {0.35f, 0.8f}, {1, 1}},
          .colorOverLife = {{0, colors::white}, {0.4f, color}, {1, color.WithAlpha(0)}}});
    Emit(root.AddChild("Stars"), 2,
         {.sprites = {Sprite::Get("fx/star"), Sprite::Get("fx/twinkle")},
          .burst = stars,
          .lifetime = {0.45f, 0.8f},
          .radius = 0.4f,
          .speed = {4, 9},
          .drag = 4.5f,
          .size = {0.3f, 0.6f},
          .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {0.7f, 0.8f}, {1, 0}},
          .palette = {color, color, colors::white},
          .angle = {0, 360},
          .spin = {-240, 240}});
}

Tween Shrink(Node &picture, float seconds)
{
    return tween::Scale(picture, 0, seconds).Eased(Ease::InBack);
}

// A word on a burst that pops up, stays a moment and shrinks away. The two popups can come together, so each
// keeps to its own side. It belongs to the port: leaving for battle hurries it off, so that it is gone before
// the bag has closed and never rides along over the ship.
void BuildPopup(Node &root, std::string_view burst, std::string_view word, float side)
{
    using namespace widget;
    constexpr float hurriedSeconds = 0.12f;
    Node &sheet = root.AddChild("Canvas", {side * 2.7f, 0, 0});
    Canvas::AddToWorld(sheet, {460, 250}, portUnitsPerPoint).SetSorting(sorting::guidance, 0);
    Node &picture = Picture(sheet, burst, At(0, 0)).GetNode();
    picture.SetLocalRotation(Euler(0, 0, side * -8));
    Text(picture, word, At(0, 0), 84);
    Sequence()
        .Append(tween::ScaleFromTo(picture, 0, 1, 0.3f).Eased(Ease::OutBack))
        .AppendInterval(0.7f)
        .Append(Shrink(picture, 0.2f))
        .OnComplete([&root] { root.Destroy(); });

    if (const Ref<GameManager> run = GameManager::Instance())
        run->OnPhaseChanged.Subscribe(root, [&root, &picture](PhaseType phase) {
            if (phase == PhaseType::Seaport)
                return;
            tween::KillAll(picture);
            Shrink(picture, hurriedSeconds).OnComplete([&root] { root.Destroy(); });
        });
}
} // namespace

void AddBagEffectTemplates()
{
    for (std::size_t level = 0; level < palette::itemLevels.size(); ++level)
        Templates::Add("effects/merge_" + std::to_string(level + 1),
                       [level](Node &root) { BuildMergeBurst(root, level); });
    Templates::Add("effects/lucky", [](Node &root) { BuildPopup(root, "ui/burst_lucky", "LUCKY!", 1); });
    Templates::Add("effects/bonus", [](Node &root) { BuildPopup(root, "ui/burst_bonus", "BONUS!", -1); });
}
} // namespace gw
