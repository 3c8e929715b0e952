/*
 * Fills the engine's registries in one pass: layers, templates, balance data and scenes. The
 * overload without a folder asks the engine's platform for one and hands over to the other. Scenes
 * come last, so a fault in the data or the art throws before one is registered.
 */
#include "content/Content.h"

#include "content/NeededSprites.h"
#include "content/bag/BagTemplates.h"
#include "content/effects/Effects.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/feedback/SoundTemplates.h"
#include "content/menu/MenuScene.h"
#include "content/run/GameScene.h"
#include "content/sea/Seas.h"
#include "content/ships/ShipTemplates.h"
#include "content/splash/StartUp.h"
#include "content/tutorial/TutorialProps.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/config/GameConfig.h"
#include "game/run/DrawLayers.h"
#include "game/run/PhysicsLayers.h"
#include "game/run/SceneNames.h"

namespace gw
{
namespace
{
void AddTemplates()
{
    AddServiceTemplates();
    AddSoundTemplates();
    AddMenuTemplates();
    AddTutorialTemplates();
    AddEffectTemplates();
    AddBagTemplates();
    AddEnemyTemplates();
    AddSeaTemplates();
    AddShipTemplates();
    AddWeaponTemplates();
}

// In the order of their numbers.
void AddScenes(const std::string &dataFolder)
{
    AddStartUpScenes(dataFolder);
    Scenes::Add(std::string(mainMenuScene), BuildMenuScene);
    Scenes::Add(std::string(gameScene), BuildGameScene);
}
} // namespace

void AddContent()
{
    AddContent(Engine::GetPlatform().AssetFolder() + "/data");
}

void AddContent(const std::string &dataFolder)
{
    layers::Install();
    sorting::Install();
    AddTemplates();
    // Bag items look up their configuration inside their builders, not at registration, so their
    // templates can be added before this load.
    GameConfig::Load(dataFolder);
    RequireNeededSprites();
    AddScenes(dataFolder);
}
} // namespace gw
