#pragma once

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/SkillTreeManager.h"
#include "game/menu/SkillTreeUpgradeUI.h"
#include "game/run/SceneNames.h"
#include "game/support/GameTest.h"

namespace gw
{
// The main menu, whose tree has four skills at 0, 20, 40 and 60 gold.
class MenuTest : public GameTest
{
protected:
    void StoreBoughtSkills(int count)
    {
        for (int index = 0; index < count; ++index)
            storedAtStart.emplace_back("MetaUI_" + std::to_string(index), index);
    }

    void OpenMenu(int gold = 0)
    {
        storedAtStart.emplace_back("GOLD_KEY", gold);
        StartIn(mainMenuScene);
        StepSeconds(0.5f);
    }

    // Taps the button of that name, and lets a page slide.
    void Press(std::string_view name)
    {
        Tap(*Scenes::FindNode(name));
        StepSeconds(0.3f);
    }

    static MainMenuManager &Menu() { return *MainMenuManager::Instance(); }
    static SkillTreeManager &Tree() { return *SkillTreeManager::Instance(); }
    static SkillTreeUpgradeUI &Skill(int index) { return *Tree().SpawnedUpgrades().at(index); }
};
} // namespace gw
