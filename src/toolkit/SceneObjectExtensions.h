#pragma once

#include "engine/scene/Node.h"

// Operations on a node together with everything under it, active or not.
namespace gw::SceneObjectExtensions
{
void SetRecursiveLayer(Node &o, int layer);

// Depth first. Depth 0 gives the direct children, 1 their children too, and a negative one all descendants.
std::vector<Node *> GetChildrenRecursively(const Node &t, int depth = -1);

// The world position, the world rotation and the local scale.
void CopyFrom(Node &target, const Node &source);

template <class T>
T &GetComponentOrAdd(Node &obj)
{
    T *component = obj.Get<T>();
    return component ? *component : obj.Add<T>();
}

// The node's own T, or else one from below, never looking under a node that holds a TTarget. Among siblings
// the search ends at the first that has a T itself, which wins over whatever lay under those before it.
template <class T, class TTarget>
T *GetComponentInChildrenUntilNextComponent(const Node &go)
{
    if (T *own = go.Get<T>())
        return own;

    T *found = nullptr;
    for (const Node *child : go.Children())
    {
        if (T *direct = child->Get<T>())
            return direct;
        if (child->Get<TTarget>())
            continue;
        if (T *deeper = GetComponentInChildrenUntilNextComponent<T, TTarget>(*child))
            found = deeper;
    }
    return found;
}

// One T of the node and of each descendant, depth first, never looking under a descendant that holds a
// TTarget.
template <class T, class TTarget>
std::vector<T *> GetComponentsInChildrenUntilNextComponent(const Node &go)
{
    std::vector<T *> found;
    if (T *own = go.Get<T>())
        found.push_back(own);
    for (const Node *child : go.Children())
    {
        if (!child->Get<TTarget>())
            std::ranges::copy(GetComponentsInChildrenUntilNextComponent<T, TTarget>(*child),
                              std::back_inserter(found));
        else if (T *last = child->Get<T>())
            found.push_back(last);
    }
    return found;
}
} // namespace gw::SceneObjectExtensions
