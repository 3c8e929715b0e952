/*
 * Fills the label once at the start, since the event only reports later changes, and then follows
 * the menu's OnGoldChanged.
 */
#include "game/menu/MetaManager.h"

#include "engine/ui/Label.h"
#include "game/menu/MainMenuManager.h"

namespace gw
{
void MetaManager::OnStart()
{
    MainMenuManager &menu = *MainMenuManager::Instance();
    UpdateGoldText(menu.Gold());
    menu.OnGoldChanged.Subscribe(*this, &MetaManager::UpdateGoldText);
}

void MetaManager::UpdateGoldText(int gold)
{
    GoldText->SetText(std::to_string(gold));
}
} // namespace gw
