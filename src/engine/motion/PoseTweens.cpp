/*
 * Builds the tweens that move, turn and scale nodes. The public functions mostly choose a property
 * and hand it to a helper for a whole vector, a single axis, a rotation or a relative change;
 * punches swing about the rest pose. Where Make is used, the work has two layers: the outer
 * function reads the node's pose and returns the inner one, which shows a given progress.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace gw::tween
{
namespace
{
// One side of a node's pose.
template <class T>
struct Property
{
    T (Node::*get)() const;
    void (Node::*set)(T);

    // The lambda copies the member pointer rather than `this`, so it may outlive the Property it
    // came from.
    auto Getter(Node &node) const
    {
        return [&node, read = get] { return (node.*read)(); };
    }
    auto Setter(Node &node) const
    {
        return [&node, write = set](T value) { (node.*write)(value); };
    }
};

constexpr Property<Vec3> worldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> localPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> localScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Quat> worldRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Quat> localRotation{&Node::LocalRotation, &Node::SetLocalRotation};

Tween Whole(Node &node, Property<Vec3> property, Vec3 to, float duration)
{
    return To(node, property.Getter(node), property.Setter(node), to, duration);
}

Tween OneAxis(Node &node, Property<Vec3> property, int axis, float to, float duration)
{
    const auto get = property.Getter(node);
    // The other two axes are read afresh each time, so tweens on different axes of one node can
    // run together.
    const auto setAxis = [get, set = property.Setter(node), axis](float value) {
        Vec3 all = get();
        all[axis] = value;
        set(all);
    };
    return To(
        node, [get, axis] { return get()[axis]; }, setAxis, to, duration);
}

Tween Turn(Node &node, Property<Quat> property, Vec3 angles, float duration)
{
    return Make(node, duration, [&node, property, to = Euler(angles)]() -> Show {
        // Progress 1 sets the target itself, so no rounding from Slerp is left at the end. A
        // rotation holds no count of turns, so a full spin needs LocalSpin.
        return [set = property.Setter(node), from = property.Getter(node)(), to](float progress) {
            set(progress == 1 ? to : Slerp(from, to, progress));
        };
    });
}

Tween Additive(Node &node, Property<Vec3> property, Vec3 change, float duration)
{
    return Make(node, duration, [&node, property, change]() -> Show {
        // Adds only what has changed since the last call: for a change of 10, progress 0.3 and
        // then 0.5 add 3 and then 2. Other tweens may therefore move the same property meanwhile,
        // and falling progress takes its part back.
        return [get = property.Getter(node), set = property.Setter(node), change,
                shown = 0.0f](float progress) mutable {
            set(get() + change * (progress - std::exchange(shown, progress)));
        };
    });
}

// How far out a punch is: from rest through ever smaller swings to either side, and back to rest.
auto Swinging(float duration, int vibrato, float elasticity)
{
    // Half a second at a vibrato of 10 makes 5 swings. At least 2 are needed for one turning point
    // away from rest.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const auto turningPoint = [swings, backswing = Clamp01(elasticity)](int i) {
        if (i <= 0 || i >= swings)
            return 0.0f;
        // With 5 swings and an elasticity of 1 the points are 0, 1, -0.8, 0.6, -0.4 and 0. With an
        // elasticity of 0 the backward ones sink to 0, so it never passes rest.
        return (1 - static_cast<float>(i - 1) / static_cast<float>(swings)) * (i % 2 == 1 ? 1 : -backswing);
    };
    return [swings, turningPoint](float progress) {
        // With 5 swings, progress 0.3 is place 1.5: halfway from 1 to -0.8, which is 0.1. At
        // progress 1 both points are 0, so it ends at rest.
        const float place = progress * static_cast<float>(swings);
        const int swing = static_cast<int>(place);
        return Lerp(turningPoint(swing), turningPoint(swing + 1),
                    Eased(Ease::InOutSine, place - static_cast<float>(swing)));
    };
}
} // namespace

Tween Move(Node &node, Vec3 position, float duration)
{
    return Whole(node, worldPosition, position, duration);
}

Tween MoveZ(Node &node, float z, float duration)
{
    return OneAxis(node, worldPosition, 2, z, duration);
}

Tween LocalMove(Node &node, Vec3 position, float duration)
{
    return Whole(node, localPosition, position, duration);
}

Tween LocalMoveX(Node &node, float x, float duration)
{
    return OneAxis(node, localPosition, 0, x, duration);
}

Tween Scale(Node &node, Vec3 scale, float duration)
{
    return Whole(node, localScale, scale, duration);
}

Tween Scale(Node &node, float scale, float duration)
{
    return Scale(node, Vec3(scale), duration);
}

Tween ScaleFromTo(Node &node, float from, float to, float duration)
{
    // The node's current scale plays no part, as both ends are given.
    return FromTo(node, localScale.Setter(node), Vec3(from), Vec3(to), duration);
}

Tween Rotate(Node &node, Vec3 angles, float duration)
{
    return Turn(node, worldRotation, angles, duration);
}

Tween LocalRotate(Node &node, Vec3 angles, float duration)
{
    return Turn(node, localRotation, angles, duration);
}

Tween LocalSpin(Node &node, Vec3 angles, float duration)
{
    // Blends the angles as plain numbers, so going from 0 to 720 really turns twice, where a blend
    // of rotations would see no difference between the ends.
    const auto get = [&node] { return EulerAngles(node.LocalRotation()); };
    const auto set = [&node](Vec3 value) { node.SetLocalRotation(Euler(value)); };
    return To(node, get, set, angles, duration);
}

Tween LocalMoveBy(Node &node, Vec3 offset, float duration)
{
    return Additive(node, localPosition, offset, duration);
}

Tween ScaleBy(Node &node, Vec3 growth, float duration)
{
    return Additive(node, localScale, growth, duration);
}

Tween PunchScale(Node &node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // The swings are worked out when the tween is made, but rest is read when the outer function
    // runs. Each show starts from that rest, so it overwrites other changes to the scale.
    return Make(node, duration, [&node, punch, swing = Swinging(duration, vibrato, elasticity)]() -> Show {
        return [&node, punch, swing, rest = node.LocalScale()](float progress) {
            node.SetLocalScale(rest + punch * swing(progress));
        };
    });
}

Tween PunchRotation(Node &node, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Make(node, duration, [&node, punch, swing = Swinging(duration, vibrato, elasticity)]() -> Show {
        return [&node, punch, swing, rest = node.LocalRotation()](float progress) {
            // The angles are scaled before they become a rotation, and it is applied in the node's
            // own rest axes.
            node.SetLocalRotation(rest * Euler(punch * swing(progress)));
        };
    });
}
} // namespace gw::tween
