/*
 * Marking a proxy as moved only puts it on its tree's list; the next search of that tree refits
 * the leaves on the list and then collects those that overlap the box. Removal takes the leaf out
 * at once but keeps the proxy, without its collider, until Tidy, so that pointers to it stay good
 * in the meantime. Searches share one result list and one stack, so a result must be used up
 * before the next search.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/scene/Node.h"

#include <glm/common.hpp>

#include <bit>

namespace gw
{
namespace
{
// A leaf is this much larger than it need be, so that small moves leave its tree as it is.
constexpr float leafSlack = 0.25f;

btDbvtVolume TreeBox(const Bounds &bounds)
{
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide
{
    explicit Collector(std::vector<Proxy *> &into) : found(into) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode *leaf) override
    {
        // A doomed collider may still have its leaf in the tree.
        if (auto *proxy = static_cast<Proxy *>(leaf->data); proxy->IsPresent())
            found.push_back(proxy);
    }

    std::vector<Proxy *> &found;
};
} // namespace

const Volume &Proxy::CurrentVolume()
{
    if (std::exchange(volumeIsStale, false))
        volume = collider->WorldVolume();
    return volume;
}

Bounds Proxy::SweptBounds()
{
    const Bounds now = CurrentVolume().GetBounds();
    // Covers both ends of the way: a volume now at x 4 to 5 that travelled 3 gives 1 to 5.
    return {glm::min(now.min, now.min - travel), glm::max(now.max, now.max - travel)};
}

Proxy &ColliderIndex::Add(Collider &collider)
{
    // Wraps the number just as MaskOf does, so 33 becomes 1.
    const int layer = collider.GetNode().Layer() & (layerCount - 1);
    Proxy &proxy = *_proxies.emplace_back(
        std::make_unique<Proxy>(Proxy{&collider, _nextId++, layer, collider.IsTrigger()}));
    _usedLayers |= MaskOf(layer);
    MarkMoved(proxy);
    return proxy;
}

void ColliderIndex::Remove(Proxy &proxy)
{
    DropLeaf(TreeOf(proxy), proxy);
    proxy.collider = nullptr;
    _untidy = true;
}

void ColliderIndex::MarkMoved(Proxy &proxy)
{
    proxy.volumeIsStale = true;
    // The flag keeps a proxy from being listed twice, however often it moves between searches.
    if (!std::exchange(proxy.leafIsStale, true))
        TreeOf(proxy).moved.push_back(&proxy);
}

void ColliderIndex::Tidy()
{
    if (!std::exchange(_untidy, false))
        return;
    const auto isRemoved = [](const auto &proxy) { return !proxy->collider; };
    // The lists hold bare pointers, so they must let go of removed proxies before those are freed.
    for (auto *trees : {&_plain, &_triggers})
        for (Tree &tree : *trees)
            std::erase_if(tree.moved, isRemoved);
    std::erase_if(_proxies, isRemoved);
}

const std::vector<Proxy *> &ColliderIndex::Near(const Bounds &box, LayerSet layers, Triggers triggers)
{
    _found.clear();
    const btDbvtVolume treeBox = TreeBox(box);
    // Each round clears the lowest bit: from binary 1010 it visits layer 1, then layer 3.
    for (LayerSet left = layers & _usedLayers; left != 0; left &= left - 1)
    {
        const int layer = std::countr_zero(left);
        Search(_plain[layer], treeBox);
        if (triggers == Triggers::Include)
            Search(_triggers[layer], treeBox);
    }
    return _found;
}

void ColliderIndex::Search(Tree &tree, const btDbvtVolume &box)
{
    for (Proxy *proxy : tree.moved)
        if (proxy->collider)
            Refit(tree, *proxy);
    tree.moved.clear();

    Collector collector(_found);
    tree.boxes.collideTVNoStackAlloc(tree.boxes.m_root, box, _stack, collector);
}

void ColliderIndex::Refit(Tree &tree, Proxy &proxy)
{
    // Cleared even if the volume has no size and gets no leaf, so that its next move lists it
    // again.
    proxy.leafIsStale = false;
    if (!proxy.CurrentVolume().Exists())
        return DropLeaf(tree, proxy);

    btDbvtVolume box = TreeBox(proxy.SweptBounds());
    // Bullet leaves a leaf alone while it still contains the box, and adds the slack only when the
    // box has outgrown it.
    if (proxy.leaf)
        tree.boxes.update(proxy.leaf, box, leafSlack);
    else
        proxy.leaf = tree.boxes.insert(box, &proxy);
}

void ColliderIndex::DropLeaf(Tree &tree, Proxy &proxy)
{
    if (proxy.leaf)
        tree.boxes.remove(std::exchange(proxy.leaf, nullptr));
}
} // namespace gw
