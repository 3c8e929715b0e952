#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gw
{
struct BSGridConfig;
struct BSGridItemConfig;

// The bag's rules, looks and scene references. The game scene sets them on the bag manager.
struct BSMod
{
    // Both give the first of that id, or null.
    const BSGridItemConfig *GetItemConfig(int configID) const;
    const BSGridConfig *GetGridConfig(int configID) const;

    Ref<Node> BSCanvas;
    std::vector<const BSGridItemConfig *> AllItems;
    std::vector<const BSGridConfig *> AllGrids;
    Template CellPrefab;
    Sprite LockedCellBackground;
    Sprite UnlockedCellBackground;
    // The grid's parent. The ship's visual sets it.
    Ref<Node> GridContainer;
    // The tray: its children are the items on offer.
    Ref<Node> ItemInventoryContainer;

    // A drop on occupied cells pushes their items back to the tray.
    bool AllowReplacement = true;
    // A merge needs only one cell in common instead of all.
    bool SingleTouchToMerge = false;
    bool EnableMergeHighlight = false;
    bool EnableMergeShake = false;
    // Also colours the cells of a drop that is not allowed.
    bool EnableReplaceHighlight = true;
    // Also shows the power preview of a replacement.
    bool EnableReplaceShake = true;
    bool EnableShakeGrid = true;
    Color PlaceHighlightColor{0, 1, 0, 0.5f};
    Color MergeHighlightColor{0, 1, 0, 0.5f};
    Color ReplaceValidHighlightColor{0, 1, 0, 0.5f};
    Color ReplaceInvalidHighlightColor{1, 0, 0, 0.5f};

    float ShakeDuration = 0.4f;
    // Its z is the shake's angle in degrees.
    Vec3 ShakeStrength{0.1f, 0.1f, 0};
    int ShakeVibrato = 8;
    float ShakeRandomness = 90;

    bool GridCellBuyFromButton = true;
    float InventoryMoveDuration = 0.5f;
    // How far a dragged item is lifted.
    Vec3 MouseOffset{0, 1, 0};
    // The x of these insets the tray's ends from the screen's edges.
    Vec3 iPhoneLeftOffset{1, 0, 0};
    Vec3 iPhoneRightOffset{-1, 0, 0};
    Vec3 iPadLeftOffset{2, 0, 0};
    Vec3 iPadRightOffset{-2, 0, 0};
    // The shelf that the tray's items keep within, in the tray's units around its middle; none when zero.
    // Where an even spread would overlap or overhang it, the items are packed into rows and shrunk as need
    // be.
    Vec2 TrayFrameSize{0};
    // The least room between two items of the tray, and between an item and the shelf's rim.
    float TraySpacing = 0.15f;
};
} // namespace gw
