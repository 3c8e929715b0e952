#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace gw
{
class EnemyController;
}

namespace gw::playtest
{
// Notes where each torpedo volley leaves from, seen from the ship: a torpedo boat is steered to fire from
// astern, so a volley from ahead or abeam is one that its route did not bring it round for.
class TorpedoWatch
{
public:
    enum Side
    {
        Astern,
        Abeam,
        Ahead
    };
    // For each kind that fires torpedoes, by its name: how many volleys came from each side.
    using Counts = std::map<std::string, std::array<int, 3>>;

    // After every frame.
    void Watch();
    const Counts &Volleys() const { return _volleys; }

private:
    struct Boat
    {
        Ref<EnemyController> enemy;
        double nextFireTime = 0;
        bool primed = false;
    };

    void Follow(EnemyController &enemy);

    std::vector<Boat> _boats;
    Counts _volleys;
};
} // namespace gw::playtest
