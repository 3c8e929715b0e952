#pragma once

#include "game/weapons/WeaponBehavior.h"

namespace gw
{
class Node;
class SplineFollower;

// A weapon that leaves the deck: it carries its item's visual out over the sea, and however the battle ends
// it puts it back as it stood.
class FlyerBehavior : public WeaponBehavior
{
public:
    void OnEnterBattle(ItemController &item) override;
    void OnExitBattle(ItemController &item) override;

protected:
    // From now on it is drawn above ships and shots.
    static void LeaveDeck(ItemController &item);
    // Stops whatever moves the visual, and gives it its place, pose and size on deck.
    void ReturnToDeck(ItemController &item) const;

    // Readies the visual's follower, at rest, for flights of this length.
    static SplineFollower &PrepareFollower(ItemController &item, float flightSeconds);
    // Even launches take the right-hand path and odd ones the left.
    static void FlyPath(ItemController &item, unsigned launchIndex);
    static void RestartCard(ItemController &item);

private:
    Vec3 _deckPosition{0};
};
} // namespace gw
