#pragma once

#include "engine/core/Ref.h"

#include <cstddef>

namespace gw
{
class GameManager;
class Node;
} // namespace gw

namespace gw::playtest
{
// Says how good a picture each frame of a battle would make: many enemies of many kinds around the ship, an
// explosion in bloom, an island going by, a sound ship and no banner. It must be asked after every frame.
class Critic
{
public:
    using Sea = Ref<Node> GameManager::*;

    // Of the ordinary battles on one sea.
    explicit Critic(Sea sea) : _sea(sea) {}
    // Of the battles on any sea with a boss in full view.
    static Critic OfBosses() { return Critic(nullptr); }

    // 0 for a frame that will not do, and less outside the later waves of its battles.
    float operator()();

private:
    bool IsExplosionInBloom();
    bool IsShipFlashing();

    Sea _sea;
    std::size_t _alive = 0;
    double _lastDeath = 0;
    float _strength = 0;
    double _lastHit = 0;
};
} // namespace gw::playtest
