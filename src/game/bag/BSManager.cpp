#include "game/bag/BSManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/bag/BSExtensions.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/config/BSGridItemConfig.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/SoundManager.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"

namespace gw
{
namespace
{
using ItemRecord = std::shared_ptr<BSGridItemState>;

constexpr std::size_t usualOfferSize = 3;

void ListOnce(std::vector<ItemRecord> &records, const ItemRecord &record)
{
    if (std::ranges::count(records, record) == 0)
        records.push_back(record);
}

// The world's offers come in order, and at random once they are used up.
const RerollData &NextOffer(const WorldManager &worlds)
{
    const std::vector<RerollData> &offers = worlds.CurrentWorld().rerollConfig.rerolls;
    const auto index = static_cast<std::size_t>(worlds.currentRerollIndex);
    return index < offers.size() ? offers[index] : ListExtensions::GetRandom(offers);
}

// How far along the tray a slot lies, from 0 to 1.
float SlotFraction(int slot, int slotCount)
{
    if (slotCount == 1)
        return 0.5f;
    if (slotCount == 2)
        return slot == 0 ? 0.3f : 0.7f;
    return static_cast<float>(slot) / static_cast<float>(slotCount - 1);
}

// Where a side of the screen, 0 for the left and 1 for the right, lies along the tray.
float ScreenEdgeAlong(const Node &tray, float side)
{
    return tray.ToLocal(Camera::Main()->ViewportToWorld({side, 0.5f}, 0)).x;
}

// One child of the tray: the cells its shape spans, and where that lands it.
struct TraySlot
{
    Node *node = nullptr;
    BSGridItem *item = nullptr;
    Vec2 size{0};
    Vec2 middle{0};
    float scale = 1;
};

Vec2 Footprint(const BSGridItem *item)
{
    if (!item || !item->BSGridItemConfig || item->BSGridItemConfig->Offsets.empty())
        return Vec2(0);
    return item->BSGridItemConfig->ShapeBounds().Size() + Vec2(1);
}

bool LiesWithin(const TraySlot &slot, Vec2 halfFrame, float rim)
{
    const Vec2 half = slot.size * slot.scale / 2.0f;
    return glm::all(glm::lessThanEqual(glm::abs(slot.middle) + half + rim, halfFrame));
}

// The even spread: each slot at its share of the line between the insets.
void Spread(std::vector<TraySlot> &slots, float left, float right)
{
    const int count = static_cast<int>(slots.size());
    for (int k = 0; k < count; ++k)
        slots[k].middle = {Lerp(left, right, SlotFraction(k, count)), 0};
}

bool SpreadFits(const std::vector<TraySlot> &slots, Vec2 frame, float spacing)
{
    for (std::size_t k = 0; k < slots.size(); ++k)
    {
        if (!LiesWithin(slots[k], frame / 2.0f, spacing))
            return false;
        if (k > 0 &&
            slots[k].middle.x - slots[k - 1].middle.x < (slots[k].size.x + slots[k - 1].size.x) / 2 + spacing)
            return false;
    }
    return true;
}

// Rows in sibling order at one scale, each item starting a new row when the last is full. Returns false when
// the rows do not fit in the frame.
bool PackRows(std::vector<TraySlot> &slots, Vec2 frame, float spacing, float scale)
{
    std::vector<std::pair<std::size_t, std::size_t>> rows; // first slot, one past the last
    std::vector<float> rowWidths, rowHeights;
    for (std::size_t k = 0; k < slots.size(); ++k)
    {
        const Vec2 size = slots[k].size * scale;
        if (size.x + 2 * spacing > frame.x)
            return false;
        if (rows.empty() || rowWidths.back() + size.x + spacing > frame.x)
        {
            rows.emplace_back(k, k);
            rowWidths.push_back(spacing);
            rowHeights.push_back(0);
        }
        rows.back().second = k + 1;
        rowWidths.back() += size.x + spacing;
        rowHeights.back() = std::max(rowHeights.back(), size.y);
    }

    float height = spacing;
    for (const float rowHeight : rowHeights)
        height += rowHeight + spacing;
    if (height > frame.y)
        return false;

    // The room left over goes evenly between the rows, and between the items of a row.
    const float rowGap = spacing + (frame.y - height) / static_cast<float>(rows.size() + 1);
    float top = frame.y / 2 - rowGap;
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        const auto [first, last] = rows[row];
        const float gap = spacing + (frame.x - rowWidths[row]) / static_cast<float>(last - first + 1);
        float x = -frame.x / 2 + gap;
        for (std::size_t k = first; k < last; ++k)
        {
            const Vec2 size = slots[k].size * scale;
            slots[k].middle = {x + size.x / 2, top - rowHeights[row] / 2};
            slots[k].scale = scale;
            x += size.x + gap;
        }
        top -= rowHeights[row] + rowGap;
    }
    return true;
}

// The largest scale, in even steps below full size, at which the rows fit.
void Pack(std::vector<TraySlot> &slots, Vec2 frame, float spacing)
{
    constexpr float step = 0.02f, smallest = 0.1f;
    for (float scale = 1; scale > smallest; scale -= step)
        if (PackRows(slots, frame, spacing, scale))
            return;
    PackRows(slots, frame, 0, smallest);
}
} // namespace

void BSManager::OnWake()
{
    ClaimInstance();
}

void BSManager::PrepareGridForCurrentWorld()
{
    const BSGridConfig *config = WorldManager::Instance()->CurrentWorld().playerShipConfig->gridCfg;
    if (!config)
    {
        Log::Warning("[BS] AllGrids[worldIdx] null");
        return;
    }

    currentGridState = std::make_shared<BSGridState>(config->InitialState.Clone());
    inventoryState = {};
    if (const Ref<BSGrid> oldGrid = std::exchange(currentGrid, nullptr))
        oldGrid->GetNode().Destroy();
    if (!Mod.GridContainer)
        return;

    currentGrid = config->Prefab.Instantiate(Mod.GridContainer.Get()).Get<BSGrid>();
    currentGrid->Initialize(currentGridState, *config);
    PhaseActions::MakeGridsInvisible();
}

void BSManager::OnBuyNewItemButtonClicked()
{
    BSExtensions::DestroyAllChildren(*Mod.ItemInventoryContainer);
    inventoryState.ItemStates.clear();

    WorldManager &worlds = *WorldManager::Instance();
    const std::vector<RerollItemSpec> &specs = NextOffer(worlds).itemSpecs;
    if (specs.empty())
    {
        Log::Warning("[Reroll] itemSpecs boş! RerollConfig'i doldurun.");
        return;
    }

    for (std::size_t slot = 0; slot < specs.size(); ++slot)
        AddOffer(specs[slot], slot);
    RealignInventoryItems();
    AnnounceOffer(specs);
    ++worlds.currentRerollIndex;

    // The tutorial is about to ask for a cell, and wants nothing dragged meanwhile.
    if (FTUEManager::Phase7)
        for (BSGridItem *item : Scenes::FindAll<BSGridItem>())
            item->SetTouchable(false);
}

void BSManager::AddOffer(const RerollItemSpec &spec, std::size_t slot)
{
    if (!spec.itemConfig || !spec.itemConfig->ItemConfig)
    {
        Log::Warning("[Reroll] Slot {0} hatalı: itemConfig atanmalı.", slot);
        return;
    }

    const auto record = std::make_shared<BSGridItemState>();
    record->Level = static_cast<int>(spec.level);
    record->ConfigID = spec.itemConfig->ConfigID;
    BSGridItem::Create(*spec.itemConfig, record, *Mod.ItemInventoryContainer);
    AddToInventoryState(record);
}

void BSManager::AnnounceOffer(const std::vector<RerollItemSpec> &specs) const
{
    const GameManager &run = *GameManager::Instance();
    if (specs.size() > usualOfferSize)
        ShowPopup(run.BonusTxt);
    if (std::ranges::any_of(specs, [](const auto &spec) { return spec.level > RerollItemLevel::Level1; }))
        ShowPopup(run.LuckyTxt);
    SoundManager::Play("Select");
    HapticsManager::PlayHaptic();
}

void BSManager::ShowPopup(const Template &popup) const
{
    constexpr float endZ = -20;
    tween::MoveZ(popup.Instantiate(Mod.ItemInventoryContainer->Position()), endZ, 0.75f);
}

void BSManager::OnUnlockGridCellButtonClicked()
{
    if (currentGrid)
        currentGrid->StartUnlockMode();
}

void BSManager::RealignInventoryItems()
{
    const BSMod &mod = Instance()->Mod;
    Node &tray = *mod.ItemInventoryContainer;
    std::vector<TraySlot> slots;
    for (int k = 0; k < tray.ChildCount(); ++k)
    {
        Node &child = tray.Child(k);
        BSGridItem *item = child.Get<BSGridItem>();
        slots.push_back({.node = &child, .item = item, .size = Footprint(item)});
    }

    Spread(slots, ScreenEdgeAlong(tray, 0) + mod.iPhoneLeftOffset.x,
           ScreenEdgeAlong(tray, 1) + mod.iPhoneRightOffset.x);
    const bool framed = mod.TrayFrameSize.x > 0 && mod.TrayFrameSize.y > 0;
    if (framed && !SpreadFits(slots, mod.TrayFrameSize, mod.TraySpacing))
        Pack(slots, mod.TrayFrameSize, mod.TraySpacing);

    for (int k = 0; k < static_cast<int>(slots.size()); ++k)
    {
        const TraySlot &slot = slots[static_cast<std::size_t>(k)];
        Vec2 place = slot.middle;
        if (slot.item)
        {
            place += slot.item->GetInventoryAutoAlignmentOffsets() * slot.scale;
            slot.item->SortIntoTray(k);
        }
        BSTransformTweenExtensions::TweenLocalMoveTo(*slot.node, {place, 0}, mod.InventoryMoveDuration,
                                                     Ease::OutCubic);
        tween::Scale(*slot.node, slot.scale, mod.InventoryMoveDuration).Eased(Ease::OutCubic);
    }
}

void BSManager::AddToGridState(const ItemRecord &record)
{
    record->IsOnGrid = true;
    ListOnce(currentGridState->ItemStates, record);
}

void BSManager::TryRemoveFromGridState(const ItemRecord &record)
{
    record->IsOnGrid = false;
    std::erase(currentGridState->ItemStates, record);
}

void BSManager::AddToInventoryState(const ItemRecord &record)
{
    record->CellIndices.clear();
    record->IsOnGrid = false;
    ListOnce(inventoryState.ItemStates, record);
}

void BSManager::TryRemoveFromInventoryState(const ItemRecord &record)
{
    std::erase(inventoryState.ItemStates, record);
}

void BSManager::AddCellToGridState(const std::vector<BSGridCell *> &cells)
{
    for (BSGridCell *cell : cells)
        cell->Open();
}
} // namespace gw
