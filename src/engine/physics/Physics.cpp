/*
 * Runs the simulation step and answers queries, both on top of one collider index. A step ties
 * each proxy to its body, begins the bodies' step, lets the crowd correct it, ends it, and then
 * reports contacts along the way travelled. Queries need no step: they take candidates from the
 * index, which catches up with moves by itself, and test the exact volumes. Removed proxies are
 * freed in Interpolate.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Crowd.h"
#include "engine/physics/Touch.h"
#include "engine/scene/Node.h"

#include <string>

namespace gw
{
namespace
{
// Sets the bit in both rows, so that looking up either layer is enough. A layer outside 0 to 31
// throws.
void Join(LayerTable &table, int layer, int otherLayer)
{
    table.at(static_cast<std::size_t>(layer)) |= MaskOf(otherLayer);
    table.at(static_cast<std::size_t>(otherLayer)) |= MaskOf(layer);
}

std::vector<Collider *> Overlapping(ColliderIndex &index, const Volume &volume, LayerSet layers,
                                    Triggers triggers)
{
    const auto &candidates = index.Near(volume.GetBounds(), layers, triggers);
    std::vector<Collider *> found;
    found.reserve(candidates.size());
    // Near has just refitted what moved in these trees, so the stored volume is up to date.
    for (const Proxy *proxy : candidates)
        if (Touch(volume, proxy->volume))
            found.push_back(proxy->collider);
    std::ranges::sort(found, {}, [](const Collider *collider) { return collider->Serial(); });
    return found;
}

// Takes null as well. A body that is not live stays in the list but sits out each pass.
bool IsAfloat(const Body *body)
{
    return body && body->IsLive();
}
} // namespace

struct Physics::World
{
    // A name's place is its layer number, so names may only be appended.
    std::vector<std::string> layerNames{"Default"};
    std::vector<Ref<Body>> bodies;
    ColliderIndex index;
    Crowd crowd;
    Contacts contacts;
};

Physics::Physics() : _world(std::make_unique<World>()) {}

Physics::~Physics() = default;

int Physics::Layer(std::string_view name)
{
    auto &names = Current()._world->layerNames;
    // For an unknown name this is the size of the list, which is the next free number, or
    // layerCount when all are taken.
    const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (layer == layerCount)
        throw std::length_error("there is no physics layer left for " + std::string(name));
    if (layer == std::ssize(names))
        names.emplace_back(name);
    return layer;
}

void Physics::MakeSolid(int layer, int otherLayer)
{
    Join(Current()._world->crowd.layers, layer, otherLayer);
}

void Physics::ReportContacts(int layer, int otherLayer)
{
    Join(Current()._world->contacts.layers, layer, otherLayer);
}

std::optional<RayHit> Physics::CastRay(Ray ray, float length, LayerSet layers, Triggers triggers)
{
    constexpr float longestRay = 10'000;
    // An endless ray is cut here, so that its travel stays finite.
    length = std::clamp(length, 0.0f, longestRay);
    const Vec3 travel = Normalized(ray.direction) * length;
    Bounds path{ray.origin, ray.origin};
    path.Enclose(ray.origin + travel);

    std::optional<RayHit> nearest;
    for (const Proxy *proxy : Index().Near(path, layers, triggers))
    {
        // A miss becomes 0, the same as a touch at the very start, so one test drops both. A share
        // of 0.25 on a ray of length 20 is a hit at distance 5.
        const float share = FirstTouch({.center = ray.origin}, travel, proxy->volume).value_or(0);
        if (share == 0)
            continue;
        const RayHit hit{proxy->collider, ray.origin + travel * share, length * share};
        if (!nearest || std::pair(hit.distance, hit.collider->Serial()) <
                            std::pair(nearest->distance, nearest->collider->Serial()))
            nearest = hit;
    }
    return nearest;
}

std::vector<Collider *> Physics::InSphere(Vec3 center, float radius, LayerSet layers, Triggers triggers)
{
    return Overlapping(Index(), {.center = center, .radius = std::max(radius, 0.0f)}, layers, triggers);
}

std::vector<Collider *> Physics::InBox(Vec3 center, Vec3 halfSize, LayerSet layers, Triggers triggers)
{
    return Overlapping(Index(), {.center = center, .halfCore = glm::abs(halfSize)}, layers, triggers);
}

void Physics::Step()
{
    // These names bind by position and must follow the order of World's members.
    auto &[layerNames, bodies, index, crowd, contacts] = *_world;
    std::erase_if(bodies, [](const Ref<Body> &body) { return !body; });
    if (bodies.empty())
        return;

    // Looked up anew each step, as bodies come and go. The crowd and the contacts both read this
    // pointer, so it has to be set before them.
    for (const auto &proxy : index.Proxies())
    {
        Body *body = proxy->IsPresent() ? proxy->collider->GetNode().Get<Body>() : nullptr;
        proxy->body = IsAfloat(body) ? body : nullptr;
    }

    // All bodies begin before the crowd runs and none ends until it is done, because the crowd
    // pushes them against one another.
    for (const Ref<Body> &body : bodies)
        if (IsAfloat(body.Get()))
            body->BeginStep();
    crowd.Step(index);
    for (const Ref<Body> &body : bodies)
        if (IsAfloat(body.Get()))
            body->EndStep();

    for (const auto &proxy : index.Proxies())
    {
        // The travel is read after EndStep and before the report, which sweeps back along it. A
        // leaf covers that way too, so a new travel makes it stale.
        proxy->travel = proxy->body ? proxy->body->_travel : Vec3(0);
        if (proxy->travel != Vec3(0))
            index.MarkMoved(*proxy);
    }
    contacts.Report(index);
}

void Physics::Interpolate(float fraction)
{
    // Not done within the step, where a contact callback may disable a collider while entries
    // still point to its proxy.
    _world->index.Tidy();
    for (const Ref<Body> &body : _world->bodies)
        if (IsAfloat(body.Get()))
            body->ShowBetweenSteps(Clamp01(fraction));
}

void Physics::Enlist(Body &body)
{
    Current()._world->bodies.emplace_back(body);
}

ColliderIndex &Physics::Index()
{
    return Current()._world->index;
}
} // namespace gw
