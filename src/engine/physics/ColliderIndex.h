#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <memory>
#include <vector>

namespace gw
{
// For each layer, the layers that it meets.
using LayerTable = std::array<LayerSet, layerCount>;

// What the simulation knows of a collider, from the moment it is enabled until it is disabled.
struct Proxy
{
    // Null once it has been disabled.
    Collider *collider;
    // Never used again, and growing.
    std::uint64_t id;
    int layer;
    bool isTrigger;

    // Its node's body as of the last step, and how far that carried it.
    Body *body = nullptr;
    Vec3 travel{0};
    // The ids of the proxies that this trigger touched in the last step.
    std::vector<std::uint64_t> touching{};

    Volume volume{};
    bool volumeIsStale = true;
    btDbvtNode *leaf = nullptr;
    bool leafIsStale = false;

    bool IsPresent() const { return collider && !collider->IsDoomed(); }
    const Volume &CurrentVolume();
    // Around the volume and the way it came.
    Bounds SweptBounds();
};

// Finds the colliders near a place. Each layer has one tree of bounding boxes for its triggers and one for
// its plain colliders, and a tree catches up with what moved only when it is searched. So the swaying bag
// costs nothing in battle, and the projectiles, which nobody looks for, never enter a tree at all.
class ColliderIndex
{
public:
    Proxy &Add(Collider &collider);
    void Remove(Proxy &proxy);
    void MarkMoved(Proxy &proxy);
    // Frees the proxies of colliders that were removed.
    void Tidy();

    // In the order they were added, removed ones among them until the next Tidy.
    const std::vector<std::unique_ptr<Proxy>> &Proxies() const { return _proxies; }
    // Those that may reach into the box, in no particular order. The list is good until the next call.
    const std::vector<Proxy *> &Near(const Bounds &box, LayerSet layers, Triggers triggers);

private:
    struct Tree
    {
        btDbvt boxes;
        std::vector<Proxy *> moved;
    };

    Tree &TreeOf(const Proxy &proxy) { return (proxy.isTrigger ? _triggers : _plain)[proxy.layer]; }
    void Search(Tree &tree, const btDbvtVolume &box);
    static void Refit(Tree &tree, Proxy &proxy);
    static void DropLeaf(Tree &tree, Proxy &proxy);

    std::array<Tree, layerCount> _plain;
    std::array<Tree, layerCount> _triggers;
    LayerSet _usedLayers = 0;
    std::vector<std::unique_ptr<Proxy>> _proxies;
    std::uint64_t _nextId = 0;
    bool _untidy = false;
    std::vector<Proxy *> _found;
    btNodeStack _stack;
};
} // namespace gw
