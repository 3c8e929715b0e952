#pragma once

#include "playtest/Session.h"

namespace gw
{
class BSGridItem;
}

namespace gw::playtest
{
// A player's hands and habits in port. Each move is one that the screen offers; one that has nothing to do
// returns false.
class Outfitter
{
public:
    explicit Outfitter(Session &session) : _session(session) {}

    // Drags the item so that its anchor cell ends on that cell of the bag.
    bool MoveToCell(BSGridItem &item, Int2 cell);

    // Puts an offer into a gap that it fits as things lie.
    bool PlaceWhatFits();
    bool Merge();
    bool UseCellKey();
    // Brings an offer aboard by rearranging the deck, giving up weaker items if need be.
    bool Repack();
    // Drops an offer where one weaker item lies, and moves nothing else.
    bool Replace();
    // Spends gold on a cell when space is what is short, and on a new offer otherwise.
    bool Shop();
    // In the unlock mode.
    void PickLockedCell();

private:
    bool MoveTo(BSGridItem &item, Vec2 anchorPoint);
    bool TryToStow(const std::vector<BSGridItem *> &items);

    Session &_session;
};
} // namespace gw::playtest
