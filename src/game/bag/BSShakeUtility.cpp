/*
 * Keeps one list of shaking nodes, each with the position and rotation it had before its endless
 * tween began. BeginShake adds an entry, EndShake removes it and restores that pose, and both
 * reach the list through RunningShakes, which first drops entries whose node is gone.
 */
#include "game/bag/BSShakeUtility.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/bag/BSMod.h"

namespace gw
{
namespace
{
struct Shake
{
    Ref<Node> node;
    Vec3 originalLocalPos;
    Quat originalRot;
};

// A node may be destroyed in mid-shake, with its scene for one; it is forgotten here.
std::vector<Shake> &RunningShakes()
{
    static std::vector<Shake> shakes;
    std::erase_if(shakes, [](const Shake &shake) { return !shake.node; });
    return shakes;
}

auto FindShake(std::vector<Shake> &shakes, const Node &node)
{
    return std::ranges::find_if(shakes, [&node](const Shake &shake) { return shake.node == &node; });
}
} // namespace

void BSShakeUtility::BeginShake(Node &node, const BSMod &mod)
{
    std::vector<Shake> &shakes = RunningShakes();
    // A second entry would record a pose in mid-wobble as the one to return to.
    if (FindShake(shakes, node) != shakes.end())
        return;

    shakes.push_back({node, node.LocalPosition(), node.LocalRotation()});
    tween::PunchRotation(node, {0, 0, mod.ShakeStrength.z}, mod.ShakeDuration, mod.ShakeVibrato,
                         mod.ShakeRandomness)
        .Eased(Ease::InOutSine)
        .Looped(forever);
}

void BSShakeUtility::EndShake(Node &node)
{
    std::vector<Shake> &shakes = RunningShakes();
    const auto found = FindShake(shakes, node);
    if (found == shakes.end())
        return;

    // Copied because the erase destroys the entry.
    const Shake shake = *found;
    shakes.erase(found);
    tween::KillAll(node, Finish::AtEnd);
    // Set after the kill, which may leave the node at the tween's end pose.
    node.SetLocalPosition(shake.originalLocalPos);
    node.SetLocalRotation(shake.originalRot);
}

std::vector<Node *> BSShakeUtility::ShakeTargets()
{
    std::vector<Node *> nodes;
    for (const Shake &shake : RunningShakes())
        nodes.push_back(shake.node.Get());
    return nodes;
}
} // namespace gw
