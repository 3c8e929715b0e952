#pragma once

#include "engine/physics/ColliderIndex.h"

#include <map>

namespace gw
{
// Keeps solid bodies out of one another. Only they are simulated by Bullet; any other body just flies on.
class Crowd
{
public:
    Crowd();
    ~Crowd();

    LayerTable layers{};

    // Corrects where the step under way takes the solid bodies, and their velocities.
    void Step(const ColliderIndex &index);

private:
    struct Simulation;
    class Hull;

    void PartCrossedHulls();

    std::unique_ptr<Simulation> _simulation;
    // By the id of their proxy.
    std::map<std::uint64_t, std::unique_ptr<Hull>> _hulls;
};
} // namespace gw
