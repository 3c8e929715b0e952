/*
 * Applies a layer to a whole subtree, collects descendants to a chosen depth, and copies one
 * node's placement to another.
 */
#include "toolkit/SceneObjectExtensions.h"

namespace gw::SceneObjectExtensions
{
void SetRecursiveLayer(Node &o, int layer)
{
    o.Visit([layer](Node &node) { node.SetLayer(layer); }, Search::All);
}

std::vector<Node *> GetChildrenRecursively(const Node &t, int depth)
{
    std::vector<Node *> found;
    for (Node *child : t.Children())
    {
        found.push_back(child);
        // A depth of 2 passes on 1, then 0, which stops the descent. A negative depth always
        // passes on -1, so it never reaches 0.
        if (depth != 0)
            std::ranges::copy(GetChildrenRecursively(*child, std::max(depth, 0) - 1),
                              std::back_inserter(found));
    }
    return found;
}

void CopyFrom(Node &target, const Node &source)
{
    target.SetPosition(source.Position());
    target.SetRotation(source.Rotation());
    target.SetLocalScale(source.LocalScale());
}
} // namespace gw::SceneObjectExtensions
