// What a bag item is, what it touches, and the moves that it can make. Dragging is in BSGridItemDrag.cpp.
#include "game/bag/BSGridItem.h"

#include "engine/motion/SplineFollower.h"
#include "engine/physics/Collider.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSItemLooks.h"
#include "game/bag/BSManager.h"
#include "game/bag/BSShakeUtility.h"
#include "game/config/BSGridItemConfig.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/run/PhysicsLayers.h"
#include "game/tutorial/FTUEManager.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
// Read from the first cell, as all of them come from one prefab. The grid must have cells, since
// at(0) throws on an empty list.
float CellScale()
{
    return BSManager::Instance()->currentGrid->Cells.at(0)->GetNode().LocalScale().x;
}

// The component of what lies straight below a point that is `step` columns and rows away from a node.
template <class T>
T *Below(const Node &node, Vec2 step, int layer)
{
    constexpr float height = 10;
    constexpr float reach = 100;
    // The ray starts 10 above the node and is 100 long, so it reaches 90 below it. The mask keeps
    // it to one layer, so that an item in between does not hide the cell under it.
    const auto hit =
        Physics::CastRay({node.Position() + Vec3(step.x, height, step.y), -axis::up}, reach, MaskOf(layer));
    return hit ? hit->collider->GetNode().Get<T>() : nullptr;
}

auto Holds(CellContentType content)
{
    return [content](const BSGridCell *cell) { return cell->Is(content); };
}

// Gives a helicopter or a jet what carries it along its flight paths.
void AddPathFollower(ItemController &unit)
{
    const ItemType type = unit.Config().type;
    if (type != ItemType::Helicopter && type != ItemType::FighterJet)
        return;

    // The follower sits on the visual and not on the item's own node, which dragging and placement
    // move.
    auto &follower = unit.ItemVisual->Add<SplineFollower>();
    unit.splineAnimate = follower;
    follower.forwardAxis = axis::up;
    if (type == ItemType::Helicopter)
    {
        follower.upAxis = -axis::forward;
        follower.alignment = SplineFollower::Alignment::WithPathNode;
        follower.pace = SplineFollower::Pace::ByDuration;
        follower.ease = Ease::InOutQuad;
    }
    else
    {
        follower.upAxis = axis::forward;
        follower.alignment = SplineFollower::Alignment::AlongPath;
        follower.pace = SplineFollower::Pace::BySpeed;
    }
}
} // namespace

BSGrid &BSGridItem::Grid()
{
    return *BSManager::Instance()->currentGrid;
}

BSGridItem &BSGridItem::Create(const gw::BSGridItemConfig &kind, std::shared_ptr<BSGridItemState> state,
                               Node &parent)
{
    BSGridItem &item = *kind.Prefab.Instantiate(&parent).Get<BSGridItem>();
    item.BSGridItemConfig = &kind;
    item.Setup(std::move(state), *kind.ItemConfig);
    // Needs Setup first, which finds the ItemController and hands it the config that is read here.
    // A merge repeats Setup but not Create, so an item gets one follower at most.
    AddPathFollower(*item.ItemController);
    item.Looks->Appear();
    return item;
}

void BSGridItem::Setup(std::shared_ptr<BSGridItemState> itemState, const gw::ItemConfig &itemConfig)
{
    State = std::move(itemState);
    ItemConfig = &itemConfig;
    ItemController = GetNode().Get<gw::ItemController>();
    // The record owns the level and the controller has a copy, so a level changed without a new
    // Setup would not reach the weapon.
    ItemController->currentLevel = State->Level;
    ItemController->Init(itemConfig);
    if (State->Level == ItemController::maxLevel)
    {
        ItemController->levelMaxIcon->SetActive(true);
        ItemController->AnimateMaxIcon(true);
    }
    ItemController->ShowLevelVisual();
    Looks->ShowLevel(State->Level);
    OnItemInit.Raise(*this);
}

void BSGridItem::SetTouchable(bool touchable)
{
    for (const auto &collider : AllColliders)
        collider->SetEnabled(touchable);
}

BSGridItem::CellList BSGridItem::GetTouchedCells() const
{
    CellList cells;
    for (const Int2 offset : BSGridItemConfig->Offsets)
    {
        const Vec2 step = CellScale() * Vec2(offset) + Vec2(firstCpOriginPointOffset);
        if (auto *cell = Below<BSGridCell>(GetNode(), step, layers::gridCell))
            cells.push_back(cell);
    }
    return cells;
}

BSGridItem *BSGridItem::GetTouchedItem()
{
    // The item's own colliders could catch its rays, so they are off while the rays are cast. The
    // first one speaks for all, as SetTouchable switches them together.
    const bool wasTouchable = AllColliders.at(0)->IsEnabled();
    SetTouchable(false);
    std::vector<BSGridItem *> touched;
    for (const Int2 offset : BSGridItemConfig->Offsets)
    {
        const Vec2 step = CellScale() * (Vec2(offset) + Vec2(firstCpOriginPointOffset));
        touched.push_back(Below<BSGridItem>(GetNode(), step, layers::gridItem));
    }
    SetTouchable(wasTouchable);
    // A ray that misses adds null. A two-cell shape half over item A gives A and null, a count of
    // 1 out of 2, and so no item. If all rays miss, the counts agree but the first entry is itself
    // null.
    return std::ranges::count(touched, touched.at(0)) == std::ssize(touched) ? touched[0] : nullptr;
}

// Goes by the recorded cell indices, not by rays, and lists an item once however many of its cells
// are touched. An item being dragged is not found, as the pickup took it out of Items.
std::vector<BSGridItem *> BSGridItem::GetItemsOnCells(const CellList &cells)
{
    std::vector<BSGridItem *> items;
    for (const auto &item : Grid().Items)
        if (std::ranges::find_first_of(cells, item->State->CellIndices, {}, &BSGridCell::Index) !=
            cells.end())
            items.push_back(item.Get());
    return items;
}

bool BSGridItem::IsCellActivator() const
{
    return State->ConfigID == gw::BSGridItemConfig::cellActivationId;
}

bool BSGridItem::IsAtTopLevel() const
{
    // Levels count from zero: with three sprites, level 1 gives 2 >= 3 and can still rise, while
    // level 2 gives 3 >= 3 and is the top.
    return State->Level + 1 >= std::ssize(BSGridItemConfig->LevelSprites);
}

// Exactly on the line between two cells, the rays of a shape can fall to different sides of it, or into one
// cell.
bool BSGridItem::CoversWholly(const CellList &cells) const
{
    const std::vector<Int2> &shape = BSGridItemConfig->Offsets;
    // Compares steps from the first cell, so the place on the grid does not matter. Shape (0,0),
    // (1,0) fits cells (3,2), (4,2), but not (3,2) twice, where the second step is (0,0). Lists of
    // different length are unequal before front() is called, so an empty cell list is fine.
    return std::ranges::equal(cells, shape, [&](const BSGridCell *cell, Int2 offset) {
        return cell->Index() - cells.front()->Index() == offset - shape.front();
    });
}

bool BSGridItem::IsPlaceableOnCells(const CellList &cells) const
{
    return CoversWholly(cells) && std::ranges::all_of(cells, Holds(CellContentType::Empty));
}

bool BSGridItem::IsReplaceableOnCells(const CellList &cells) const
{
    // Empty cells pass too, so the shape may lie partly on items and partly on free cells.
    return BSManager::Instance()->Mod.AllowReplacement && CoversWholly(cells) &&
           std::ranges::none_of(cells, Holds(CellContentType::Locked));
}

bool BSGridItem::IsPlaceableOnUnlockedCells(const CellList &cells) const
{
    // Asks for cells that are still Locked, whatever the name suggests: these are the ones an
    // activator opens.
    return CoversWholly(cells) && std::ranges::all_of(cells, Holds(CellContentType::Locked));
}

bool BSGridItem::IsMergeable(const BSGridItemState &other) const
{
    return other.Level == State->Level && other.ConfigID == State->ConfigID;
}

BSGridItem *BSGridItem::FindMergeCandidate(const CellList &cells) const
{
    const std::vector<BSGridItem *> below = GetItemsOnCells(cells);
    if (IsAtTopLevel() || below.size() != 1 || !IsMergeable(*below[0]->State))
        return nullptr;

    const bool coversIt =
        std::ranges::is_permutation(cells, below[0]->State->CellIndices, {}, &BSGridCell::Index);
    // The condition is coversIt or SingleTouchToMerge. With a twin on (1,1), (1,2), a drop on
    // (1,2), (1,3) touches only that twin but does not cover it, so it merges only if
    // SingleTouchToMerge is on.
    return coversIt || BSManager::Instance()->Mod.SingleTouchToMerge ? below[0] : nullptr;
}

void BSGridItem::PlaceOnGrid(const CellList &cells)
{
    // The order of the cells is kept, because AddItem positions the item by the first index.
    State->CellIndices.clear();
    for (const BSGridCell *cell : cells)
        State->CellIndices.push_back(cell->Index());
    // The parent comes before AddItem, which sets a position local to the grid.
    GetNode().SetParent(&Grid().GetNode());
    GetNode().SetLocalScale(1);
    Grid().AddItem(*this, State->CellIndices);

    SoundManager::Play("ItemPlace", 1, handlingPitchVariance);
    HapticsManager::PlayHaptic();
    GameUIManager::Instance()->CalculateGridDamageAverage(this);
    OnItemPlacedOnGrid.Raise(*this);

    // The tutorial goes by these exact names, so a renamed item would no longer end its step here.
    if (ItemConfig->itemName == "Cannon")
        FTUEManager::Phase1 = false;
    if (ItemConfig->itemName == "Machine Gun")
        FTUEManager::Phase2 = false;
}

void BSGridItem::MoveToTray()
{
    BSManager &bag = *BSManager::Instance();
    // Does nothing for an item that is not on the grid, so a tray offer can take the same path.
    Grid().RemoveItem(*this);
    // An offer that comes back keeps its slot.
    if (bag.Mod.ItemInventoryContainer != GetNode().Parent())
        GetNode().SetParent(bag.Mod.ItemInventoryContainer.Get());
    GetNode().SetLocalScale(1);
    GetNode().SetLocalRotation(noRotation);
    bag.AddToInventoryState(State);
}

void BSGridItem::PlaceOnInventory()
{
    MoveToTray();
    GameUIManager::Instance()->CalculateGridDamageAverage(this);
    GameUIManager::Instance()->CloseDifferenceTextAndImage();
    OnItemPlacedOnInventory.Raise(*this);
}

void BSGridItem::RemoveIntersectingItems(const CellList &cells)
{
    // GetItemsOnCells returns its own list, so MoveToTray can take items out of Grid().Items
    // during the loop.
    for (BSGridItem *item : GetItemsOnCells(cells))
        item->MoveToTray();
}

void BSGridItem::GainLevel()
{
    // Setting up sends an item in the tray to where new offers appear, but this one is to stay.
    const Vec3 place = GetNode().LocalPosition();
    // The level rises in the record first, because Setup reads it from there.
    ++State->Level;
    Setup(State, *ItemConfig);
    GetNode().SetLocalPosition(place);
    ItemController->PlayMergeParticle(State->Level);
    Looks->Swell();
}

void BSGridItem::Discard()
{
    // The item may be on the grid or in the tray, so it is taken out of both states.
    Grid().RemoveItem(*this);
    BSManager::Instance()->TryRemoveFromInventoryState(State);
    GetNode().SetParent(nullptr);
    GetNode().Destroy();
}

void BSGridItem::MergeThisTo(BSGridItem &target)
{
    // The target keeps its record and its place, and only its level changes: two items of level 1
    // leave one of level 2.
    target.GainLevel();
    Discard();
    OnItemMerged.Raise(*this);
    GameUIManager::Instance()->CalculateGridDamageAverage(this);
}

void BSGridItem::RevertAction()
{
    if (!_previousState.IsOnGrid)
    {
        PlaceOnInventory();
        return;
    }

    // The pickup freed these cells and took the item out of Items, so moving the node back would
    // not do. PlaceOnGrid enters it again, with the anchor cell still first.
    CellList formerCells;
    for (const Int2 index : _previousState.CellIndices)
        formerCells.push_back(Grid().CellAt(index));
    PlaceOnGrid(formerCells);
}

void BSGridItem::DestroyThisCellActivateRelatedCellOnGrid(const CellList &cells)
{
    Grid().ActivateCellOnGrid(cells);
    Discard();
    OnItemPlacedOnGrid.Raise(*this);
}

Vec2 BSGridItem::GetInventoryAutoAlignmentOffsets() const
{
    if (!BSGridItemConfig || BSGridItemConfig->Offsets.empty())
        return Vec2(0);
    // If the anchor lies on the origin and the shape's centre is (0.5,0) from it, the result is
    // (-0.5,0), which brings that centre onto the slot.
    return -(Vec2(firstCpOriginPointOffset) + BSGridItemConfig->ShapeBounds().Center());
}

void BSGridItem::SortIntoTray(int slot)
{
    constexpr int ordersPerSlot = 100;
    // Slot 2 starts at order 200 and slot 3 at 300, so the slots stay apart while an item's own
    // orders span less than 100.
    _sortingBackup.Begin(GetNode(), sorting::tray, slot * ordersPerSlot);
}

void BSGridItem::BeginShake()
{
    BSShakeUtility::BeginShake(GetNode(), BSManager::Instance()->Mod);
}

void BSGridItem::EndShake()
{
    BSShakeUtility::EndShake(GetNode());
}
} // namespace gw
