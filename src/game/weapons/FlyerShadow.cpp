/*
 * Places a shadow away from its airframe by an amount that follows the airframe's parent's size.
 */
#include "game/weapons/FlyerShadow.h"

#include "engine/scene/Node.h"

namespace gw
{
namespace
{
// The light comes from the top left.
const Vec3 fall{0.6f, 0, -0.8f};
constexpr float offsetOnDeck = 0.1f;
constexpr float offsetPerGrowth = 2.4f;
} // namespace

void FlyerShadow::OnLateUpdate()
{
    Node &shadow = GetNode();
    const Node &airframe = *shadow.Parent();
    const float size = airframe.Parent() ? std::max(airframe.Parent()->LocalScale().x, 1.0f) : 1;
    // At a size of 1.8 the factor is 0.1 + 0.8 * 2.4 = 2.02.
    shadow.SetPosition(airframe.Position() + fall * (offsetOnDeck + (size - 1) * offsetPerGrowth));
    shadow.SetLocalScale(1 / size);
}
} // namespace gw
