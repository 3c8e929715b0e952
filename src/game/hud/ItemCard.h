#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <array>

namespace gw
{
class Image;
class ItemController;
struct ItemConfig;

// An item's tile in the battle panel, and its cooldown clock. A cycle fills the tile, gives it a punch and
// tells the item; it is for the item to start the next. The first cycle is over at once, so that everything
// may act as the battle begins.
class ItemCard final : public Component
{
public:
    void Init(const ItemConfig &config, const ItemController &itemController);
    // Does nothing while a cycle runs.
    void StartReloadLoop();
    // The bar stays where it is.
    void StopReloadLoop();
    void ResetAndRestartFill();

    Event<> OnCooldownFinished;
    float ItemCoolDown = 0;

    // Set by the template.
    Ref<Image> ItemIcon;
    Ref<Image> _fillBar;
    // The bar's colour by level.
    std::array<Color, 4> Colors;

private:
    Tween FillLoop();

    Tween _cycle;
    bool _isFirstCycle = true;
};
} // namespace gw
