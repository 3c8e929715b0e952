// A bag item in the player's hand: picking it up, showing what a drop would do, and deciding the drop.
#include "game/bag/BSGridItem.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSItemLooks.h"
#include "game/bag/BSManager.h"
#include "game/bag/BSShakeUtility.h"
#include "game/bag/TutorialCells.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/hud/ItemInfoPanel.h"
#include "game/run/GameManager.h"
#include "game/tutorial/FTUEManager.h"
#include "game/weapons/ItemController.h"

namespace gw
{
namespace
{
const BSMod &Mod()
{
    return BSManager::Instance()->Mod;
}

GameUIManager &Hud()
{
    return *GameUIManager::Instance();
}
} // namespace

Vec3 BSGridItem::GetMouseWorldPosition(const PointerEvent &pointer)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return Vec3(0);
    // The camera's height over the grid serves as the depth: a camera at y 20 and a grid at y 2
    // give 18. With no camera, or one below the grid, the result is the world's origin.
    const float depth = camera->GetNode().Position().y - Grid().GetNode().Position().y;
    return depth < 0 ? Vec3(0) : camera->ScreenToWorld(pointer.position, depth);
}

void BSGridItem::OnBeginDrag(const PointerEvent &pointer)
{
    // Leaves _isDragging false, so the later drag and release calls of this gesture are ignored as
    // well.
    if (Grid().IsUnlocking())
        return;

    // It may still be sliding to its slot, and a crowded tray shows it smaller: it comes to full size around
    // the point where it was picked up.
    Node &node = GetNode();
    tween::KillAll(node);
    const Vec3 grip = GetMouseWorldPosition(pointer);
    const Vec3 fromGrip = node.Position() - grip;
    // At scale 0.5, with the node at x 3 and the grip at x 2, the distance of 1 becomes 2 and the
    // node moves to x 4. The grip is then over the same point of the full-sized item. The height
    // stays as it was.
    node.SetPosition(grip + Vec3(fromGrip.x, 0, fromGrip.z) / node.LocalScale().x + Vec3(0, fromGrip.y, 0));
    node.SetLocalScale(1);

    SoundManager::Play("ItemPickup", 1, handlingPitchVariance);
    HapticsManager::PlayHaptic();
    ItemController->OpenInfoPanel();
    BeginDragSortingOverride();
    ClearShakeTargets();
    Looks->Lift();

    // Keeps the gap between pointer and item, so that the item does not jump onto the pointer but
    // only shifts by MouseOffset.
    _offset = Mod().MouseOffset + node.Position() - GetMouseWorldPosition(pointer);
    node.SetPosition(GetMouseWorldPosition(pointer) + _offset);

    _isDragging = true;
    // Copied before the item leaves the grid, since RevertAction needs to know whether it lay
    // there and on which cells.
    _previousState = *State;
    // Frees its own cells, so that it can be dropped on them again or partly over them, and keeps
    // it from being found as an item in its own way.
    Grid().RemoveItem(*this);
    Hud().CalculateGridDamageAverage(this);
    Grid().ClearHighlights();
    Grid().ShowLockedCells(IsCellActivator());
}

void BSGridItem::OnDrag(const PointerEvent &pointer)
{
    if (!_isDragging || Grid().IsUnlocking())
        return;

    GetNode().SetPosition(GetMouseWorldPosition(pointer) + _offset);
    HandleHighlight();
}

void BSGridItem::OnEndDrag(const PointerEvent &)
{
    // Clears the flag and tests its old value in one step, so a release without a pickup drops
    // nothing.
    if (!std::exchange(_isDragging, false))
        return;

    Hud().CloseDifferenceTextAndImage();
    if (const Ref<ItemInfoPanel> panel = GameManager::Instance()->ItemInfoPanel)
        panel->CloseInfoPanel();
    // Before anything moves, since the end of a shake puts its item back where the shake began.
    ClearShakeTargets();
    EndDragSortingOverride();

    const Vec3 releasedAt = GetNode().Position();
    // The unlock mode or the drag lock may have come on during the drag; then the drop is not
    // judged and the item goes back.
    if (Grid().IsUnlocking())
        RevertAction();
    else
        Drop();
    Looks->Land(releasedAt);
    CleanupAfterDrag();
}

void BSGridItem::BeginDragSortingOverride()
{
    _sortingBackup.Begin(GetNode(), draggingLayerName, draggingOrderBoost);
}

void BSGridItem::CleanupAfterDrag()
{
    Grid().ClearHighlights();
    Grid().ShowLockedCells(false);
    BSManager::RealignInventoryItems();
}

void BSGridItem::HandleHighlight()
{
    const CellList cells = GetTouchedCells();
    Grid().ClearHighlights();
    if (IsCellActivator())
        PreviewActivation(cells);
    else
        PreviewDrop(cells);
    // Comes after the preview, which has just listed the items that are to go on shaking. Called
    // earlier, it would find the list empty and still them on every move.
    ClearShakeTargets();
}

void BSGridItem::PreviewActivation(const CellList &cells)
{
    if (IsPlaceableOnUnlockedCells(cells))
        Grid().HighlightCells(cells, Mod().PlaceHighlightColor);
    else if (cells.empty())
        Hud().CloseDifferenceTextAndImage();
}

// The order of the tests decides. A twin also passes as replaceable, so the merge is tried first,
// and an empty cell list is caught before the tests that would end in a refusal.
void BSGridItem::PreviewDrop(const CellList &cells)
{
    if (!TutorialCells::AllowEveryStep(cells))
        PreviewRefusal(cells);
    else if (IsPlaceableOnCells(cells))
        PreviewPlacement(cells);
    else if (cells.empty())
        Hud().CloseDifferenceTextAndImage();
    else if (BSGridItem *twin = FindMergeCandidate(cells))
        PreviewMerge(cells, *twin);
    else if (IsReplaceableOnCells(cells))
        PreviewReplacement(cells);
    else
        PreviewRefusal(cells);
}

void BSGridItem::PreviewPlacement(const CellList &cells)
{
    Grid().HighlightCells(cells, Mod().PlaceHighlightColor);
    Hud().UpdateDamageWithoutMergeAndReplace(*this);
}

void BSGridItem::PreviewMerge(const CellList &cells, BSGridItem &twin)
{
    if (Mod().EnableMergeHighlight)
        Grid().HighlightCells(cells, Mod().MergeHighlightColor);
    Hud().UpdateDamageWithMerge(*this, &twin);
    if (Mod().EnableMergeShake)
        ShakeTarget(twin);
}

void BSGridItem::PreviewReplacement(const CellList &cells)
{
    if (Mod().EnableReplaceHighlight)
        Grid().HighlightCells(cells, Mod().ReplaceValidHighlightColor);
    if (!Mod().EnableReplaceShake)
        return;

    const std::vector<BSGridItem *> inTheWay = GetItemsOnCells(cells);
    Hud().UpdateDamageWithReplace(*this, inTheWay);
    for (BSGridItem *item : inTheWay)
        ShakeTarget(*item);
}

void BSGridItem::PreviewRefusal(const CellList &cells)
{
    if (Mod().EnableReplaceHighlight)
        Grid().HighlightCells(cells, Mod().ReplaceInvalidHighlightColor);
}

void BSGridItem::ShakeTarget(BSGridItem &target)
{
    target.BeginShake();
    _shakeTargets.push_back(target);
}

// Stills every item that was not asked to shake since the last call. The others shake on without a restart.
void BSGridItem::ClearShakeTargets()
{
    // Cells shake through the same utility, so nodes without a BSGridItem are passed over. With
    // nothing listed, as at pickup and release, every shaking item is stilled.
    for (const Node *node : BSShakeUtility::ShakeTargets())
        if (BSGridItem *item = node->Get<BSGridItem>(); item && std::ranges::count(_shakeTargets, item) == 0)
            item->EndShake();
    _shakeTargets.clear();
}

void BSGridItem::Drop()
{
    // Cast anew instead of kept from the last preview, so a release without a preceding move is
    // judged by where the item is.
    const CellList cells = GetTouchedCells();
    if (IsCellActivator())
        DropActivator(cells);
    else if (IsPlaceableOnCells(cells))
        DropOnFreeCells(cells);
    else if (!cells.empty())
        DropOnTakenCells(cells);
    else
        DropOffGrid();
}

void BSGridItem::DropActivator(const CellList &cells)
{
    // The cells must all be Locked: a two-cell activator with one half on an open cell goes back
    // to where it came from.
    if (IsPlaceableOnUnlockedCells(cells))
        DestroyThisCellActivateRelatedCellOnGrid(cells);
    else if (cells.empty())
        PlaceOnInventory();
    else
        RevertAction();
}

void BSGridItem::DropOnFreeCells(const CellList &cells)
{
    // The tutorial's merge step takes nothing but its merge.
    if (TutorialCells::AllowEveryStep(cells) && !FTUEManager::Phase5)
        PlaceOnGrid(cells);
    else
        PlaceOnInventory();
}

void BSGridItem::DropOnTakenCells(const CellList &cells)
{
    if (!TutorialCells::AllowMergeStep(cells))
        PlaceOnInventory();
    else if (BSGridItem *twin = FindMergeCandidate(cells))
    {
        DropOnTwin(*twin);
        // From here on DropOnFreeCells takes items again.
        FTUEManager::Phase5 = false;
    }
    else if (!IsReplaceableOnCells(cells))
        RevertAction();
    else if (!TutorialCells::AllowMachineGunStep(cells))
        PlaceOnInventory();
    else
    {
        // The others have to leave first, as their removal marks their cells Empty. Placed before
        // that, this item would be found on the cells too and be sent to the tray with them.
        RemoveIntersectingItems(cells);
        PlaceOnGrid(cells);
    }
}

void BSGridItem::DropOffGrid()
{
    // Without cells under it FindMergeCandidate has nothing to go by, so the twin is looked for by
    // rays, which also finds items in the tray.
    if (BSGridItem *below = GetTouchedItem(); below && IsMergeable(*below->State) && !IsAtTopLevel())
        DropOnTwin(*below);
    else if (GetNode().Position().z <= Mod().GridContainer->Position().z)
        PlaceOnInventory();
    else
        RevertAction();
}

void BSGridItem::DropOnTwin(BSGridItem &twin)
{
    SoundManager::Play("Merge", 0.5f);
    HapticsManager::PlayHaptic();
    MergeThisTo(twin);
}
} // namespace gw
