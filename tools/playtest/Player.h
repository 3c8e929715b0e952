#pragma once

#include "playtest/Outfitter.h"

namespace gw
{
class Button;
}

namespace gw::playtest
{
enum class Policy
{
    // Packs, merges, rerolls, and buys cells and skills.
    Careful,
    // The same, but never rearranges the deck: an offer goes into a gap or takes a weaker item's place.
    Casual,
    // Follows the tutorials, and after them only places what fits.
    Careless,
    // Follows the tutorials, and after them sails each run with the first item offered and nothing else: one
    // who loses on purpose to farm the skill tree, which it buys as the careful player does. Given a world to
    // quit from, it plays carefully until it reaches that world, and quits from then on.
    Quitter
};

// Somebody who plays the game with the pointer and knows only what the screen shows. They remember nothing,
// so they can take over at any moment.
class Player
{
public:
    // A quitter plays as the careful player in the worlds before quitsFrom, counted from 0.
    Player(Session &session, Policy policy, int quitsFrom = 0)
        : _session(session), _outfitter(session), _policy(policy), _quitsFrom(quitsFrom)
    {}

    // Makes the next sensible move, or waits a moment.
    void Act();
    // Throws a Stall when the game gets no further for minutes.
    void PlayUntil(const std::function<bool()> &done);

private:
    bool Press(const Button *button);
    bool CloseSettings();
    bool ActInMenu();
    bool ActInRun();
    bool FollowTutorial();
    bool DragOffer(const std::string &itemName, Int2 cell);
    bool Outfit();
    Policy PolicyHere() const;

    Session &_session;
    Outfitter _outfitter;
    Policy _policy;
    int _quitsFrom;
};
} // namespace gw::playtest
