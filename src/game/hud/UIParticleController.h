#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Singleton.h"

#include <functional>
#include <optional>
#include <vector>

namespace gw
{
class Canvas;
class UIParticle;
class UIParticlePooler;

enum class UIParticleType
{
    Food,
    Ammo,
    Gold,
    Health,
    Shield,
    Diamond,
    UpgradeToken
};

// What the icons of one type look like and where a burst of them flies to.
struct UIParticleEntry
{
    UIParticleType Type = UIParticleType::Food;
    gw::Sprite Sprite{};
    Ref<Node> TargetRect{};
    // Added to the end of a burst and to the start of a floating icon.
    Vec2 targetOffset{0};
};

// When the icons of a burst land, in seconds, and how many there are.
struct UIParticleData
{
    float MinDuration = 0;
    float MaxDuration = 0;
    int Amount = 0;
};

// How a burst spreads from its start and then converges on its target.
struct UIParticleBurst
{
    int amount = 20;
    float spread = 250;
    float spreadDuration = 0.35f;
    float convergeDuration = 1;
    // The share by which an icon may be quicker or slower.
    float convergeDurationVariance = 0.2f;
    // Degrees that an icon turns while it spreads.
    float rotation = 0;
    std::optional<float> scaleOverride{};
    Node *particleParent = nullptr;
    // The middle of the canvas when there is none.
    std::optional<Vec2> screenPoint{};
    std::function<void()> firstParticleHit{};
    // Called twice for each icon that lands.
    std::function<void()> particleHit{};
    // Called when the icon made last lands; others may still be on their way.
    std::function<void()> onComplete{};
};

// Shows a gain with small icons that fly across the interface: a burst that ends on a counter, or one icon
// that floats up and fades. Icons still in the air when the scene goes call nothing.
class UIParticleController final : public Singleton<UIParticleController>
{
public:
    Ref<Canvas> _canvas;
    Ref<UIParticlePooler> _uiParticlePooler;
    std::vector<UIParticleEntry> _uiParticleEntries;

    // One icon for every two of the amount, so an odd amount hits once less, and one below 2 calls nothing.
    UIParticleData PlayUIParticle(UIParticleType type, UIParticleBurst burst = {});
    // As many icons as the amount.
    UIParticleData PlayUIParticle(const UIParticleEntry &entry, const UIParticleBurst &burst = {});
    void PlayFloatUpFadeFromRect(UIParticleType type, const Node &fromRect, float yOffset = 120,
                                 float duration = 0.6f, float startAlpha = 1, float endAlpha = 0,
                                 std::optional<float> scaleOverride = {}, Node *particleParent = nullptr);

    Vec2 GetCanvasLocalPosition(Vec2 screenPoint) const;
    // Of a node on a screen canvas.
    Vec2 GetCanvasLocalPosition(const Node &rect) const;

private:
    void OnWake() override;

    const UIParticleEntry *FindEntry(UIParticleType type) const;
    UIParticle &TakeIcon(const UIParticleEntry &entry, Vec2 position, std::optional<float> scale,
                         Node *parent);
};
} // namespace gw
