/*
 * Ties the bag's records to the scene objects that show them. PrepareGridForCurrentWorld copies
 * the ship's initial grid state, empties the tray's records and builds the grid from its prefab.
 * Each roll then clears the tray, makes an item and a record for each usable spec, lays the tray
 * out and moves the run's offer index on. The add and remove methods for items change only the
 * records, so moving an item between tray and grid takes one call to leave the one list and
 * another to enter the other.
 */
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
#include "game/bag/TrayPacker.h"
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
    // Compares pointers, so two items of the same kind and level still count as two records.
    if (std::ranges::count(records, record) == 0)
        records.push_back(record);
}

// The world's offers come in order, and at random once they are used up.
const RerollData &NextOffer(const WorldManager &worlds)
{
    const std::vector<RerollData> &offers = worlds.CurrentWorld().rerollConfig.rerolls;
    const auto index = static_cast<std::size_t>(worlds.currentRerollIndex);
    // With four offers, indices 0 to 3 take them in turn and 4 onwards draws at random.
    return index < offers.size() ? offers[index] : ListExtensions::GetRandom(offers);
}

// Where a side of the screen, 0 for the left and 1 for the right, lies along the tray.
float ScreenEdgeAlong(const Node &tray, float side)
{
    // Converted into the tray's own units, since the slots are placed as local positions of its
    // children.
    return tray.ToLocal(Camera::Main()->ViewportToWorld({side, 0.5f}, 0)).x;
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

    // Cloned so that play changes this run's records and not the config's authored ones.
    currentGridState = std::make_shared<BSGridState>(config->InitialState.Clone());
    inventoryState = {};
    // The member is emptied first, so if there is no container to build in, it stays null and
    // unlock clicks do nothing.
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
    // An empty offer leaves the tray bare and the index where it was.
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
    // A spec without a usable config is skipped alone; the other slots are still filled.
    if (!spec.itemConfig || !spec.itemConfig->ItemConfig)
    {
        Log::Warning("[Reroll] Slot {0} hatalı: itemConfig atanmalı.", slot);
        return;
    }

    const auto record = std::make_shared<BSGridItemState>();
    record->Level = static_cast<int>(spec.level);
    record->ConfigID = spec.itemConfig->ConfigID;
    BSGridItem::Create(*spec.itemConfig, record, *Mod.ItemInventoryContainer);
    // The list gets the very record the item was made with, not a copy, since removal later finds
    // it by pointer.
    AddToInventoryState(record);
}

void BSManager::AnnounceOffer(const std::vector<RerollItemSpec> &specs) const
{
    const GameManager &run = *GameManager::Instance();
    if (specs.size() > usualOfferSize)
        ShowPopup(run.BonusTxt);
    // Both popups can show: four specs with one above Level1 earn the two, three at Level1
    // neither.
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
    std::vector<TraySlot> slots = TrayPacker::SlotsOf(tray);
    TrayPacker(mod.TrayFrameSize, mod.TraySpacing)
        .Lay(slots, ScreenEdgeAlong(tray, 0) + mod.iPhoneLeftOffset.x,
             ScreenEdgeAlong(tray, 1) + mod.iPhoneRightOffset.x);

    for (int k = 0; k < static_cast<int>(slots.size()); ++k)
    {
        const TraySlot &slot = slots[static_cast<std::size_t>(k)];
        Vec2 place = slot.middle;
        if (slot.item)
        {
            // The packer may shrink an item, so its offset shrinks too: 0.5 at scale 0.6 moves it
            // by 0.3.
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
    // The record keeps its CellIndices here; they are cleared when it enters the tray.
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
    // Flag and cells stay as they are, so this may come before or after AddToGridState. A record
    // that is not listed is no error.
    std::erase(inventoryState.ItemStates, record);
}

void BSManager::AddCellToGridState(const std::vector<BSGridCell *> &cells)
{
    for (BSGridCell *cell : cells)
        cell->Open();
}
} // namespace gw
