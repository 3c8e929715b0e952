#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
class SpriteView;

// How a bag item answers the player's hand: it rises and casts a shadow when picked up, lands with a bounce,
// and swells when it gains a level. All of this happens to the node that holds the item's pictures, so the
// rules, which go by the item's own node, never notice.
class BSItemLooks final : public Component
{
public:
    void ShowLevel(int level);
    void Appear();
    void Lift();
    // `fromWorld` is where the item was let go: its picture glides from there to where the item now is.
    void Land(Vec3 fromWorld);
    void Swell();

    Ref<SpriteView> plate;
    Ref<SpriteView> shadow;
    // The plate's colour by level.
    std::vector<Color> levelColors;

private:
    void OnUpdate() override;

    void Rest();
};
} // namespace gw
