#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/bag/BSStates.h"
#include "game/bag/SortingOverride.h"
#include "game/run/DrawLayers.h"

namespace gw
{
class BSGrid;
class BSGridCell;
class BSItemLooks;
class Collider;
class ItemController;
struct BSGridItemConfig;
struct ItemConfig;

// The bag side of an item, in the tray or on the grid. The player drags it, sees what a drop would do, and
// drops it: on free cells, on other items to push them out, on its twin to merge, or back in the tray. A drop
// that is not allowed returns it to where it came from.
class BSGridItem final : public Component, public DragHandler
{
public:
    using CellList = std::vector<BSGridCell *>;

    // A new item of that kind under `parent`, set up with the record.
    static BSGridItem &Create(const gw::BSGridItemConfig &kind, std::shared_ptr<BSGridItemState> state,
                              Node &parent);
    // Binds the record and shows its level; again after every merge.
    void Setup(std::shared_ptr<BSGridItemState> itemState, const gw::ItemConfig &itemConfig);
    // Whether the pointer, and other items, can find it.
    void SetTouchable(bool touchable);
    // It lies on the grid.
    bool IsInBag() const { return State->IsOnGrid; }

    // The cells under its shape, in the shape's order; fewer where it overhangs.
    CellList GetTouchedCells() const;
    // The one item that lies under the whole of its shape.
    BSGridItem *GetTouchedItem();
    static std::vector<BSGridItem *> GetItemsOnCells(const CellList &cells);

    bool IsPlaceableOnCells(const CellList &cells) const;
    bool IsReplaceableOnCells(const CellList &cells) const;
    bool IsPlaceableOnUnlockedCells(const CellList &cells) const;
    bool IsMergeable(const BSGridItemState &other) const;
    BSGridItem *FindMergeCandidate(const CellList &cells) const;

    void PlaceOnGrid(const CellList &cells);
    void PlaceOnInventory();
    static void RemoveIntersectingItems(const CellList &cells);
    void MergeThisTo(BSGridItem &target);
    void RevertAction();
    void DestroyThisCellActivateRelatedCellOnGrid(const CellList &cells);

    // From a tray slot to the item's origin, so that the middle of its shape lies on the slot.
    Vec2 GetInventoryAutoAlignmentOffsets() const;
    // Draws it over the tray's shelf and over the items of earlier slots.
    void SortIntoTray(int slot);
    void BeginShake();
    void EndShake();

    void OnBeginDrag(const PointerEvent &pointer) override;
    void OnDrag(const PointerEvent &pointer) override;
    void OnEndDrag(const PointerEvent &pointer) override;

    // Set by the item's template.
    std::vector<Ref<Collider>> AllColliders;
    Ref<BSItemLooks> Looks;
    // From its origin to the centre of its anchor cell: x along the columns, y along the rows.
    Vec3 firstCpOriginPointOffset{0};
    // How it is drawn over everything else while it is dragged.
    std::string_view draggingLayerName = sorting::dragOnTop;
    int draggingOrderBoost = 5000;

    // Set when it is created.
    const gw::BSGridItemConfig *BSGridItemConfig = nullptr;
    std::shared_ptr<BSGridItemState> State;
    const gw::ItemConfig *ItemConfig = nullptr;
    Ref<gw::ItemController> ItemController;

    Event<BSGridItem &> OnItemMerged;
    Event<BSGridItem &> OnItemPlacedOnGrid;
    Event<BSGridItem &> OnItemPlacedOnInventory;
    Event<BSGridItem &> OnItemInit;

private:
    static constexpr float handlingPitchVariance = 0.05f;

    static BSGrid &Grid();
    // The pointer's point on the plane of the grid.
    static Vec3 GetMouseWorldPosition(const PointerEvent &pointer);

    bool IsCellActivator() const;
    bool IsAtTopLevel() const;
    bool CoversWholly(const CellList &cells) const;
    void MoveToTray();
    void GainLevel();
    void Discard();

    void BeginDragSortingOverride();
    void EndDragSortingOverride() { _sortingBackup.End(); }
    void CleanupAfterDrag();

    void HandleHighlight();
    void PreviewActivation(const CellList &cells);
    void PreviewDrop(const CellList &cells);
    void PreviewPlacement(const CellList &cells);
    void PreviewMerge(const CellList &cells, BSGridItem &twin);
    void PreviewReplacement(const CellList &cells);
    void PreviewRefusal(const CellList &cells);
    void ShakeTarget(BSGridItem &target);
    void ClearShakeTargets();

    void Drop();
    void DropActivator(const CellList &cells);
    void DropOnFreeCells(const CellList &cells);
    void DropOnTakenCells(const CellList &cells);
    void DropOffGrid();
    void DropOnTwin(BSGridItem &twin);

    SortingOverride _sortingBackup;
    BSGridItemState _previousState;
    std::vector<Ref<BSGridItem>> _shakeTargets;
    // From the pointer to the item, during a drag.
    Vec3 _offset{0};
    bool _isDragging = false;
};
} // namespace gw
