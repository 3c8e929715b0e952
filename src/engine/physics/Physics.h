#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gw
{
class Body;
class Collider;
class ColliderIndex;

// One bit for each physics layer.
using LayerSet = std::uint32_t;
inline constexpr int layerCount = 32;
inline constexpr LayerSet allLayers = ~LayerSet(0);

constexpr LayerSet MaskOf(int layer)
{
    return LayerSet(1) << (layer & (layerCount - 1));
}

// Whether a query sees trigger colliders.
enum class Triggers
{
    Include,
    Ignore
};

struct RayHit
{
    Collider *collider;
    Vec3 point;
    float distance;
};

// Moves the bodies, reports contacts and answers questions about what is where. A query sees whatever was
// moved, enabled or disabled before it, and nothing that is about to be destroyed. Overlaps come in the order
// in which the colliders were made.
class Physics : public System<Physics>
{
public:
    Physics();
    ~Physics();

    // The number of a layer, for Node::SetLayer; a new name takes the next free one. Layer 0 is "Default".
    static int Layer(std::string_view name);
    static LayerSet Mask(std::string_view name) { return MaskOf(Layer(name)); }
    // Until the game says so, no layers meet. Each of these holds both ways; a layer may meet itself.
    // Plain colliders on these layers push one another, if both have a body.
    static void MakeSolid(int layer, int otherLayer);
    // A trigger on one of these layers and any collider on the other get OnContact when they begin to
    // overlap, if at least one has a body.
    static void ReportContacts(int layer, int otherLayer);

    // The nearest collider on the ray; of equally near ones, the oldest. One that the ray starts in is
    // missed.
    static std::optional<RayHit> CastRay(Ray ray, float length, LayerSet layers = allLayers,
                                         Triggers triggers = Triggers::Include);
    static std::vector<Collider *> InSphere(Vec3 center, float radius, LayerSet layers = allLayers,
                                            Triggers triggers = Triggers::Include);
    // The box lies along the axes.
    static std::vector<Collider *> InBox(Vec3 center, Vec3 halfSize, LayerSet layers = allLayers,
                                         Triggers triggers = Triggers::Include);

    // For the frame loop: one step of simulation and contacts, after the step callbacks.
    void Step();
    // For the frame loop, once a frame after its steps: `fraction` is the share of a step that is left over.
    void Interpolate(float fraction);

private:
    friend class Body;
    friend class Collider;

    struct World;

    static void Enlist(Body &body);
    static ColliderIndex &Index();

    std::unique_ptr<World> _world;
};
} // namespace gw
