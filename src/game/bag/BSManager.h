#pragma once

#include "engine/scene/Singleton.h"
#include "game/bag/BSMod.h"
#include "game/bag/BSStates.h"

namespace gw
{
class BSGrid;
class BSGridCell;
struct RerollItemSpec;

// The bag of the game scene. It builds the grid for a run, rolls offers into the tray and lays them out, and
// keeps the records of grid and tray in step as items move. A bag is never stored.
class BSManager final : public Singleton<BSManager>
{
public:
    void PrepareGridForCurrentWorld();
    // Replaces whatever is in the tray by the run's next offer. Charging for it is the caller's business.
    void OnBuyNewItemButtonClicked();
    void OnUnlockGridCellButtonClicked();
    // Slides the tray's items to evenly spaced slots.
    static void RealignInventoryItems();

    void AddToGridState(const std::shared_ptr<BSGridItemState> &record);
    void TryRemoveFromGridState(const std::shared_ptr<BSGridItemState> &record);
    void AddToInventoryState(const std::shared_ptr<BSGridItemState> &record);
    void TryRemoveFromInventoryState(const std::shared_ptr<BSGridItemState> &record);
    // Opens the cells for free.
    void AddCellToGridState(const std::vector<BSGridCell *> &cells);

    int ExecutionOrder() const override { return -999; }

    BSMod Mod;
    std::shared_ptr<BSGridState> currentGridState = std::make_shared<BSGridState>();
    BSInventoryState inventoryState;
    Ref<BSGrid> currentGrid;

private:
    void OnWake() override;
    void AddOffer(const RerollItemSpec &spec, std::size_t slot);
    void AnnounceOffer(const std::vector<RerollItemSpec> &specs) const;
    void ShowPopup(const Template &popup) const;
};
} // namespace gw
