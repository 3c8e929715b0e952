#pragma once

#include "game/config/GameConfig.h"
#include "game/run/GameManager.h"
#include "game/run/WorldManager.h"
#include "support/EngineTest.h"

namespace gw
{
class BSGrid;
class BSGridItem;
class EnemyController;
class GameUIManager;
class PlayerShipController;

// The real templates and scenes on the tests' own data, with both tutorials behind the player. A test may
// change Config() and World() until it starts the run.
class GameTest : public EngineTest
{
protected:
    struct Offered
    {
        // Its name in the data, such as "machine_gun".
        std::string item;
        int level = 0;
    };

    GameTest();

    // Stored as soon as the store opens, before the first scene is built.
    std::vector<std::pair<std::string, int>> storedAtStart{{"FTUECompleted", 1}, {"MetaFTUECompleted", 1}};

    // Makes a new engine with the content installed, as the next launch of the game would.
    void Relaunch();

    static GameConfig &Config() { return GameConfig::Current(); }
    static WorldConfig &World(int index = 0) { return Config().worlds[index]; }
    // The first world's offers, in order.
    static void SetOffers(const std::vector<std::vector<Offered>> &offers);
    // A wave that sends nothing, and ends only when it is told to.
    static WaveConfig CalmWave();
    // Gives the first world this many calm waves, for tests that spawn their own enemies.
    static void SetCalmWaves(int count = 2);

    // Runs the first frame of a scene. The game scene then has its first port on the way.
    void StartIn(std::string_view scene);
    void StartRun();
    // Starts the run if need be, and steps until the bag is open and its offer lies still.
    void OpenBag();
    // Presses Battle, and steps until the wave has begun. The button must be enabled.
    void TapBattle();
    // The same without the button, so the bag may be empty. It opens the bag first.
    void StartBattle();
    // A run whose first battle has begun, with this item alone on the deck and no enemies but the test's.
    BSGridItem &StartCalmBattleWith(const std::string &item, int level = 0);
    void ClearWave();
    [[nodiscard]] bool StepUntilPhase(PhaseType phase, float seconds = 60);

    static GameManager &Game() { return *GameManager::Instance(); }
    static WorldManager &Worlds() { return *WorldManager::Instance(); }
    static PlayerShipController &Ship() { return *Game().PlayerShip; }
    static GameUIManager &Hud();
    static BSGrid &Grid();
    static std::vector<BSGridItem *> Tray();

    // The first item of that kind in the tray. Throws when there is none.
    static BSGridItem &Offer(const std::string &item);
    // Where a cell of the bag is on the screen.
    static Vec2 Cell(Int2 index);
    // Drags the item so that its anchor cell ends on that cell of the bag, and lets it settle.
    void DragToCell(BSGridItem &item, Int2 index);
    BSGridItem &Place(const std::string &item, Int2 index);

    // An enemy of the data's kind, entered in the wave, at this offset from the ship and facing it.
    static Ref<EnemyController> Spawn(const std::string &kind, Vec3 fromShip, int level = 0);

private:
    void Install();
    void WaitForWave();
};
} // namespace gw
