/*
 * Init fills the bubble from the config and the stats of the item's current level, choosing which
 * containers to show, and CloseInfoPanel destroys the node.
 */
#include "game/hud/ItemInfoPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/config/ItemConfig.h"
#include "game/progress/UnitManager.h"
#include "game/weapons/ItemController.h"

#include <fmt/format.h>

namespace gw
{
void ItemInfoPanel::Init(const ItemConfig &config, const ItemController &item)
{
    const UnitStats &stats = UnitManager::StatsOf(config, item.currentLevel);
    figures->SetActive(!config.levelStats.empty());
    purpose->SetActive(config.levelStats.empty());

    // An item of type None shows its increase amount in place of damage. Damage is rounded up, so
    // 12.1 reads 13.
    const bool isWeapon = config.type != ItemType::None;
    damageContainer->SetActive(isWeapon);
    increaseAmaountContainer->SetActive(!isWeapon);
    if (isWeapon)
        damageText->SetText(fmt::format("{:.0f}", std::ceil(stats.Damage)));
    else
        increaseAmaountText->SetText(fmt::format("{}", stats.Increaseamount));

    // Levels count from zero, so level 0 reads "Lvl 1".
    NameText->SetText(config.itemName + fmt::format("  Lvl {0}", item.currentLevel + 1));
    // Halves go up, which the format alone would not do for 0.25 or 0.35.
    reloadTimeText->SetText(fmt::format("{:.1f}s", std::round(stats.Cooldown * 10) / 10));
    // The container is only ever switched on here, so its hidden state must come from elsewhere.
    if (stats.CritChance > 0)
        critContainer->SetActive(true);
}

void ItemInfoPanel::CloseInfoPanel()
{
    GetNode().Destroy();
}
} // namespace gw
