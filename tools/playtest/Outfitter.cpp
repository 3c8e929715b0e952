/*
 * Turns decisions about the bag into drags and taps on the session. Each move reads the deck, the
 * tray and the cells afresh from the screen helpers, asks Packing where shapes can go, and acts
 * through MoveTo or a tap followed by a wait. Items may merge, vanish or be pushed out during a
 * drag, so those needed afterwards are held in a Ref and checked again. Most moves stop after one
 * change, and the caller asks again for the next.
 */
#include "playtest/Outfitter.h"

#include "engine/ui/Button.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/config/BSGridItemConfig.h"
#include "game/hud/GameUIManager.h"
#include "game/progress/UnitManager.h"
#include "game/run/GameManager.h"
#include "playtest/Packing.h"
#include "playtest/Screen.h"

namespace gw::playtest
{
namespace
{
using Items = std::vector<BSGridItem *>;

// The tray has stopped sliding by then.
constexpr float settleSeconds = 0.55f;

bool IsCellKey(const BSGridItem *item)
{
    // Keys lie in the tray like other items but open a cell instead of joining the deck, so Offers
    // leaves them out.
    return item->State->ConfigID == BSGridItemConfig::cellActivationId;
}

// As the preview of a drag shows it.
int Power(const BSGridItem *item)
{
    return UnitManager::StatsOf(*item->ItemConfig, item->State->Level).Power;
}

// The strongest first.
Items Offers()
{
    Items offers = screen::TrayItems();
    std::erase_if(offers, IsCellKey);
    std::ranges::stable_sort(offers, std::greater(), Power);
    return offers;
}

bool AreTwins(const BSGridItem &a, const BSGridItem &b)
{
    // The last level has nothing to grow into: with three level sprites, twins at levels 0 and 1
    // can merge, but not those at level 2.
    return &a != &b && a.State->ConfigID == b.State->ConfigID && a.State->Level == b.State->Level &&
           a.State->Level + 1 < std::ssize(a.BSGridItemConfig->LevelSprites);
}

Packing::Piece PieceOf(const BSGridItem *item)
{
    // The first of the item's cell indices serves as its anchor. An item in the tray has none.
    return {item->BSGridItemConfig->Offsets,
            item->IsInBag() ? std::optional(item->State->CellIndices.front()) : std::nullopt};
}

std::vector<Packing::Piece> PiecesOf(const Items &items)
{
    std::vector<Packing::Piece> pieces;
    std::ranges::transform(items, std::back_inserter(pieces), PieceOf);
    return pieces;
}

std::vector<Int2> CellsThatAre(std::initializer_list<CellContentType> contents)
{
    std::vector<Int2> cells;
    for (const auto &cell : screen::Grid()->Cells)
        if (std::ranges::any_of(contents, [&](CellContentType content) { return cell->Is(content); }))
            cells.push_back(cell->Index());
    return cells;
}

std::vector<Int2> OpenCells()
{
    // Full cells count as open, since the items on them can be moved. Callers that must not
    // disturb those items pass them to FindGap as well.
    return CellsThatAre({CellContentType::Empty, CellContentType::Full});
}

// One that makes room for an offer, or else the one that keeps the open deck most compact.
std::optional<Int2> BestLockedCell()
{
    // A cell has at most four neighbours, so one that touches the open deck and makes room scores
    // at least 5 and beats any that does not make room.
    constexpr int roomBonus = 4;
    const std::vector<Int2> open = OpenCells();
    // The deck has to fit together with the strongest offer. If that already works without a new
    // cell, every cell earns the bonus and the neighbours decide.
    Items wanted = screen::DeckItems();
    if (const Items offers = Offers(); !offers.empty())
        wanted.push_back(offers.front());

    const auto worth = [&](Int2 cell) {
        std::vector<Int2> grown = open;
        grown.push_back(cell);
        const auto neighbours = std::ranges::count_if(open, [cell](Int2 other) {
            return std::abs(other.x - cell.x) + std::abs(other.y - cell.y) == 1;
        });
        return neighbours + (Packing(grown).Arrange(PiecesOf(wanted)) ? roomBonus : 0);
    };
    const std::vector<Int2> locked = CellsThatAre({CellContentType::Locked});
    return locked.empty() ? std::nullopt : std::optional(std::ranges::max(locked, {}, worth));
}

// What could leave the deck for an item of this power, the cheapest loss first: nothing, one item or two.
std::vector<Items> Sacrifices(int power)
{
    const Items deck = screen::DeckItems();
    std::vector<Items> choices;
    for (auto first = deck.begin(); first != deck.end(); ++first)
    {
        // For a power of 10 and a deck of 3, 5 and 8, what remains is nothing, {3}, {5}, {3, 5}
        // and {8}, in that order. The pairs worth 11 and 13 are dropped, as they would cost more
        // than the offer brings.
        choices.push_back({*first});
        for (auto second = first + 1; second != deck.end(); ++second)
            choices.push_back({*first, *second});
    }
    const auto loss = [](const Items &items) {
        return Power(items.front()) + (items.size() > 1 ? Power(items.back()) : 0);
    };
    std::erase_if(choices, [&](const Items &items) { return loss(items) >= power; });
    std::ranges::stable_sort(choices, {}, loss);
    // Put in after the sort, so that giving up nothing is tried first.
    choices.insert(choices.begin(), Items());
    return choices;
}
} // namespace

bool Outfitter::MoveTo(BSGridItem &item, Vec2 anchorPoint)
{
    // The grip may be on any visible cell of the item, so the drop point is shifted by the
    // distance from anchor to grip. Held 40 units right of its anchor, the item is released 40
    // units right of the target. True means only that the drag was made, not that the item stayed
    // there.
    const std::optional<Vec2> grip = screen::GripOn(item);
    if (!grip)
        return false;
    _session.Drag(*grip, anchorPoint + *grip - screen::AnchorPoint(item));
    _session.Wait(settleSeconds);
    return true;
}

bool Outfitter::MoveToCell(BSGridItem &item, Int2 cell)
{
    return MoveTo(item, screen::CellPoint(cell));
}

bool Outfitter::PlaceWhatFits()
{
    // Takes offers in tray order, not by power, and places one per call. Keys are passed over.
    for (BSGridItem *offer : screen::TrayItems())
        if (const auto gap = Packing(OpenCells()).FindGap(PieceOf(offer), PiecesOf(screen::DeckItems())))
            if (!IsCellKey(offer) && MoveToCell(*offer, *gap))
                return true;
    return false;
}

bool Outfitter::Merge()
{
    // Offers come first, so that of two twins the one on deck stays.
    Items items = Offers();
    std::ranges::copy(screen::DeckItems(), std::back_inserter(items));
    // Moved runs from the front and kept from the back, so each pair is looked at once and the
    // later item is the one that stays. Both must be visible to be gripped.
    for (auto moved = items.begin(); moved != items.end(); ++moved)
        for (auto kept = items.end() - 1; kept != moved; --kept)
            if (AreTwins(**moved, **kept) && screen::GripOn(**kept))
                if (const Ref<BSGridItem> item = *moved; MoveTo(*item, screen::AnchorPoint(**kept)))
                    return !item;
    return false;
}

bool Outfitter::UseCellKey()
{
    const Items tray = screen::TrayItems();
    const auto key = std::ranges::find_if(tray, IsCellKey);
    // The search for a cell is costly and is made only when there is a key.
    const std::optional<Int2> cell = key == tray.end() ? std::nullopt : BestLockedCell();
    if (!cell)
        return false;
    const Ref<BSGridItem> used = *key;
    // A key that still exists after the drag opened nothing, so the move counts as not made.
    return MoveToCell(*used, *cell) && !used;
}

bool Outfitter::Repack()
{
    // Strongest offer first, and for each the cheapest loss first. TryToStow moves nothing when
    // the items do not fit, so the loops can go on; once it has moved something, the lists are out
    // of date and the result is final.
    for (BSGridItem *offer : Offers())
        for (const Items &givenUp : Sacrifices(Power(offer)))
        {
            Items wanted = screen::DeckItems();
            // Items given up are not dragged away. They are left out of the plan, and lose their
            // place when a drop lands on them.
            std::erase_if(wanted, [&](BSGridItem *item) { return std::ranges::count(givenUp, item) > 0; });
            wanted.push_back(offer);
            if (const Ref<BSGridItem> newcomer = offer; TryToStow(wanted))
                return newcomer && newcomer->IsInBag();
        }
    return false;
}

bool Outfitter::Replace()
{
    Items weakestFirst = screen::DeckItems();
    std::ranges::stable_sort(weakestFirst, {}, Power);
    for (BSGridItem *offer : Offers())
        for (BSGridItem *givenUp : weakestFirst)
        {
            Items kept = weakestFirst;
            std::erase(kept, givenUp);
            // The gap is sought as if the given-up item were gone, while all the others stay put.
            // An offer of 7 may thus displace a 5 but not another 7.
            const auto gap = Packing(OpenCells()).FindGap(PieceOf(offer), PiecesOf(kept));
            if (const Ref<BSGridItem> newcomer = offer; gap && Power(givenUp) < Power(offer))
                return MoveToCell(*offer, *gap) && newcomer && newcomer->IsInBag();
        }
    return false;
}

// False when they do not fit. A drop pushes whatever is in its way into the tray, from where it is fetched in
// turn.
bool Outfitter::TryToStow(const Items &items)
{
    const auto anchors = Packing(OpenCells()).Arrange(PiecesOf(items));
    if (!anchors)
        return false;
    const std::vector<Ref<BSGridItem>> stowed(items.begin(), items.end());
    // An earlier drop may have shifted or destroyed a later item, so each is checked and its
    // anchor read again just before its turn. Items already in place are not touched.
    for (std::size_t i = 0; i < stowed.size(); ++i)
        if (stowed[i] && PieceOf(stowed[i].Get()).anchor != (*anchors)[i])
            MoveToCell(*stowed[i], (*anchors)[i]);
    return true;
}

bool Outfitter::Shop()
{
    constexpr int dearestCellInRerolls = 2;
    const GameManager &run = *GameManager::Instance();
    const GameUIManager &hud = *GameUIManager::Instance();
    // A cell costing 50 is worth it when a reroll costs 25 or more, but not at 20. An offer must
    // also be waiting, since a new cell would otherwise have nothing to hold.
    const bool spaceIsShort =
        !Offers().empty() && run.GetCurrentGridCost() / dearestCellInRerolls <= run.GetCurrentRerollCost();
    const Button &wanted =
        spaceIsShort && screen::CanPress(*hud.BuyGridButton) ? *hud.BuyGridButton : *hud.RerollButton;
    if (!screen::CanPress(wanted))
        return false;
    _session.Tap(ScreenPointOf(wanted.GetNode()));
    _session.Wait(settleSeconds);
    return true;
}

void Outfitter::PickLockedCell()
{
    // With no locked cell left, a tap on any other ends the mode.
    _session.Tap(screen::CellPoint(BestLockedCell().value_or(OpenCells().front())));
    _session.Wait(settleSeconds);
}
} // namespace gw::playtest
