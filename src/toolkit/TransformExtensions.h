#pragma once

#include "engine/scene/Node.h"
#include "toolkit/OstrelMath.h"

#include <iterator>

// Operations on a node's children and on where nodes stand.
namespace gw::TransformExtensions
{
// A single walk over a node's direct children, or over the T components among them. It looks at the children
// anew at every step, so it also meets those that are added on the way.
template <class T>
class ChildWalk
{
public:
    explicit ChildWalk(Node &parent) : _parent(parent) { SkipUnsuited(); }

    ChildWalk begin() const { return ChildWalk(*_parent); }
    std::default_sentinel_t end() const { return {}; }

    T &operator*() const { return *Current(); }
    bool operator==(std::default_sentinel_t) const { return _index >= _parent->ChildCount(); }
    void operator++()
    {
        ++_index;
        SkipUnsuited();
    }
    [[noreturn]] void Reset() const { throw std::logic_error("a walk over children cannot be reset"); }

private:
    T *Current() const
    {
        if constexpr (std::is_same_v<T, Node>)
            return &_parent->Child(_index);
        else
            return _parent->Child(_index).template Get<T>();
    }

    void SkipUnsuited()
    {
        while (*this != end() && !Current())
            ++_index;
    }

    Ref<Node> _parent;
    int _index = 0;
};

template <class T = Node>
ChildWalk<T> Children(Node &parent)
{
    return ChildWalk<T>(parent);
}

// The children leave their parent at once, and the scene at the end of the frame.
void DestroyAllChildrenImmediate(Node &transform);

// In the node's local space: encloses its origin, and two opposite corners of every mesh on or under it.
Bounds GetLocalBoundsForObject(Node &t);

// Of a list of pointers or Refs to components; the earliest of equally close ones, and null for an empty
// list.
template <class Handle>
auto *GetClosestObject(const std::vector<Handle> &allObject, Vec3 position)
{
    const auto closest = std::ranges::min_element(allObject, {}, [position](const Handle &each) {
        return OstrelMath::SqrDistance(each->GetNode().Position(), position);
    });
    return closest == allObject.end() ? nullptr : &**closest;
}
} // namespace gw::TransformExtensions
