/*
 * Takes the game on test data from launch to the state a test needs. Content and stored
 * preferences are installed first, and changes to Config() must come before a scene is loaded. The
 * helpers then build on each other: OpenBag starts a run when there is no GameManager, StartBattle
 * opens the bag before it switches the phase, and StartCalmBattleWith adds one offered item to
 * that. The waits inside OpenBag and WaitForWave throw on timeout, so a stuck game stops the test
 * at the step that stalled.
 */
#include "game/support/GameTest.h"

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/bag/BSManager.h"
#include "game/hud/GameUIManager.h"
#include "game/run/BattlePhase.h"
#include "game/run/PhaseActions.h"
#include "game/run/SceneNames.h"
#include "game/ship/PlayerShipController.h"

namespace gw
{
namespace
{
Vec2 OnScreen(Vec3 world)
{
    return Vec2(Camera::Main()->WorldToScreen(world));
}

void Require(bool happened, const char *what)
{
    if (!happened)
        throw std::runtime_error(std::string("never happened: ") + what);
}
} // namespace

GameTest::GameTest()
{
    Install();
}

void GameTest::Install()
{
    AddContent(GUNWALE_TEST_DATA);
    Scenes::AddInitializer([this] {
        // The list is read when the initializer runs, not in the constructor, so derived fixtures
        // and tests can still change it. The exchange empties it, so a second run of the
        // initializer cannot overwrite what the game has saved since.
        for (const auto &[key, value] : std::exchange(storedAtStart, {}))
            Preferences::SetInt(key, value);
    });
}

void GameTest::Relaunch()
{
    ReplaceEngine();
    Install();
}

void GameTest::SetOffers(const std::vector<std::vector<Offered>> &offers)
{
    std::vector<RerollData> &rerolls = World().rerollConfig.rerolls;
    rerolls.clear();
    for (const std::vector<Offered> &offer : offers)
    {
        std::vector<RerollItemSpec> specs;
        for (const Offered &each : offer)
            specs.push_back({&Config().bagItems.Get(each.item), RerollItemLevel(each.level)});
        rerolls.push_back({specs});
    }
}

WaveConfig GameTest::CalmWave()
{
    WaveConfig wave;
    // The delay is a million, far beyond what a test steps through, so the wave stays empty until
    // ClearWave completes it.
    wave.InitialDelayTime = 1e6f;
    return wave;
}

void GameTest::SetCalmWaves(int count)
{
    World().waveConfigs.assign(count, CalmWave());
}

void GameTest::StartIn(std::string_view scene)
{
    Scenes::Load(scene);
    Step();
}

void GameTest::StartRun()
{
    StartIn(gameScene);
    if (Game().CurrentPhaseType() == PhaseType::Intro)
        Step();
}

void GameTest::OpenBag()
{
    if (!GameManager::Instance())
        StartRun();
    // The phase alone is not enough, because the bag may still be opening once the port is
    // reached.
    Require(StepUntil([] {
                return Game().CurrentPhaseType() == PhaseType::Seaport && !PhaseActions::IsBagOpening();
            }),
            "the bag opens");
    // Waits a little longer than the items take to move, so that a drag starts from where they
    // come to rest.
    StepSeconds(BSManager::Instance()->Mod.InventoryMoveDuration + 0.1f);
}

void GameTest::TapBattle()
{
    Tap(*Hud().BattleButton);
    WaitForWave();
}

void GameTest::StartBattle()
{
    OpenBag();
    Game().SwitchPhase<BattlePhase>();
    WaitForWave();
}

void GameTest::WaitForWave()
{
    Require(StepUntil([] { return Hud().BattlePhaseUI->IsActive(); }, 2), "the wave begins");
}

BSGridItem &GameTest::StartCalmBattleWith(const std::string &item, int level)
{
    // Waves, offers and the bag's cells must be set before OpenBag, which may start the run that
    // uses them.
    SetCalmWaves();
    SetOffers({{{item, level}}});
    // Room for any shape.
    Config().bags[0].InitialState.CellStates.clear();
    OpenBag();
    BSGridItem &placed = Place(item, {0, 2});
    Require(placed.IsInBag(), "the item is placed");
    StartBattle();
    return placed;
}

void GameTest::ClearWave()
{
    Worlds().ForceCompleteWave();
    Step();
}

bool GameTest::StepUntilPhase(PhaseType phase, float seconds)
{
    return StepUntil([phase] { return Game().CurrentPhaseType() == phase; }, seconds);
}

GameUIManager &GameTest::Hud()
{
    return *GameUIManager::Instance();
}

BSGrid &GameTest::Grid()
{
    return *BSManager::Instance()->currentGrid;
}

std::vector<BSGridItem *> GameTest::Tray()
{
    std::vector<BSGridItem *> items;
    // A doomed node can still be listed among the children, and a test must not be handed an item
    // that is about to go.
    for (const Node *child : BSManager::Instance()->Mod.ItemInventoryContainer->Children())
        if (!child->IsDoomed())
            items.push_back(child->Get<BSGridItem>());
    return items;
}

BSGridItem &GameTest::Offer(const std::string &item)
{
    for (BSGridItem *offer : Tray())
        if (offer->ItemConfig == &Config().items.Get(item))
            return *offer;
    throw std::runtime_error("the tray has no " + item);
}

Vec2 GameTest::Cell(Int2 index)
{
    return OnScreen(Grid().GetNode().ToWorld(Vec3(index.x, 0, index.y)));
}

void GameTest::DragToCell(BSGridItem &item, Int2 index)
{
    // The item is taken by its anchor cell, not its centre. The offset's x and y are world x and
    // z.
    const Vec3 anchor = item.firstCpOriginPointOffset;
    Drag(OnScreen(item.GetNode().Position() + Vec3(anchor.x, 0, anchor.y)), Cell(index));
    StepSeconds(BSManager::Instance()->Mod.InventoryMoveDuration + 0.1f);
}

BSGridItem &GameTest::Place(const std::string &item, Int2 index)
{
    BSGridItem &offer = Offer(item);
    DragToCell(offer, index);
    return offer;
}

Ref<EnemyController> GameTest::Spawn(const std::string &kind, Vec3 fromShip, int level)
{
    return Worlds().SpawnEnemyAt(Config().enemies.Get(kind), fromShip, StartLevel(level));
}
} // namespace gw
