/*
 * Empties a node of its children and measures the meshes under a node in its own space.
 */
#include "toolkit/TransformExtensions.h"

#include "engine/render/Mesh.h"

namespace gw::TransformExtensions
{
void DestroyAllChildrenImmediate(Node &transform)
{
    for (Node *child : transform.Children())
    {
        child->Destroy();
        child->SetParent(nullptr);
    }
}

Bounds GetLocalBoundsForObject(Node &t)
{
    Bounds box;
    // Corners go through world space, which spares a walk over the nodes between.
    for (const Mesh *mesh : t.GetAllInChildren<Mesh>(Search::All))
        for (const Vec3 corner : {mesh->bounds.min, mesh->bounds.max})
            box.Enclose(t.ToLocal(mesh->GetNode().ToWorld(corner)));
    return box;
}
} // namespace gw::TransformExtensions
