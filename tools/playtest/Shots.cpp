/*
 * Plays one campaign and takes a picture at each chosen screen. TakeShots builds a Tour, whose
 * Make runs the stops in order on a single Session, so each stop carries on from the progress and
 * the open windows that the one before it left. PlayUntil has a Player bring the game to a stop's
 * condition, and the camera then takes the shot under the given name. A Stall from a stop ends the
 * tour.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGridItem.h"
#include "game/config/WorldConfig.h"
#include "game/hud/ExtraGridController.h"
#include "game/hud/GameUIManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/FTUEMetaManager.h"
#include "game/weapons/ItemController.h"
#include "playtest/Commands.h"
#include "playtest/ContactSheets.h"
#include "playtest/Critic.h"
#include "playtest/Photographer.h"
#include "playtest/Screen.h"
#include "services/consent/PrePermissionPopup.h"

namespace gw::playtest
{
namespace
{
bool IsIn(PhaseType phase)
{
    return GameManager::Instance() && GameManager::Instance()->CurrentPhaseType() == phase;
}

// Both count from 1, as the player does.
bool HasReached(int world, int wave)
{
    // World and wave are compared separately: (2, 3) holds in world 2 from wave 3 on, but not in
    // world 3 at wave 1. With a wave of 1 it holds anywhere in that world or a later one.
    const Ref<WorldManager> worlds = WorldManager::Instance();
    return worlds && worlds->CurrentWorldIndex() + 1 >= world && worlds->CurrentWaveIndex() + 1 >= wave;
}

// One campaign, with a stop at every screen.
class Tour
{
public:
    explicit Tour(const Options &options) : _session(options.seed), _camera(_session, options.folder) {}

    std::vector<std::string> Make()
    {
        // The order counts: the worlds that the stops wait for rise up to the boss battle's 9, and
        // the sheets come last because they leave the campaign for scenes of their own.
        StartUp();
        Tutorial();
        Victory();
        DoubleCell();
        Seaport();
        Battle("battle-tropical", 3, Critic(&GameManager::World1Start));
        Battle("battle-arctic", 5, Critic(&GameManager::World2Start));
        Menu();
        Battle("battle-volcanic", 7, Critic(&GameManager::World3Start));
        Battle("battle-boss", 9, Critic::OfBosses());
        Settings();
        LargeShip();
        Defeat();
        Sheet("sheet-items", BuildItemSheet);
        Sheet("sheet-enemies", BuildEnemySheet);
        return _camera.Taken();
    }

private:
    void PlayUntil(const std::function<bool()> &condition, Policy policy = Policy::Careful)
    {
        // The limit of 36000 seconds is held against Clock::Now, not the time since this call, so
        // the stops share it. It is tested before the condition, so past it a Stall is thrown even
        // if the condition holds.
        constexpr double longestTour = 10 * 3600;
        Player(_session, policy).PlayUntil([&] {
            return Clock::Now() > longestTour ? throw Stall("a screen never came up") : condition();
        });
    }

    void Tap(const Button &button) { _session.Tap(ScreenPointOf(button.GetNode())); }

    void StartUp()
    {
        _camera.Take("splash", 0.8f);
        // The shipped configuration never asks, so the popup is opened by hand.
        Node &popup = Templates::Get("services/consent_popup").Instantiate();
        popup.Get<Ostrel::PrePermissionPopup>()->Open(0.25f, {}, {});
        _camera.Take("consent", 0.4f);
        popup.Destroy();
    }

    void Tutorial()
    {
        _session.WaitFor([] { return FTUEManager::FTUEActive; }, "the tutorial");
        _camera.Take("how-to-play", 4.3f);
        PlayUntil([] { return FTUEManager::Phase1; });
        _camera.Take("tutorial-drag", 0.9f);
        // The hand that points at a button stands below it, clear of the bars above.
        PlayUntil([] { return FTUEManager::Phase3; });
        _camera.Take("tutorial-battle", 0.9f);
    }

    void Victory()
    {
        PlayUntil([] { return IsIn(PhaseType::Win); });
        _camera.Take("victory", 1.6f);
        // WaitFor only runs frames and presses nothing, so no Player is at work to leave the page
        // before the shot.
        _session.WaitFor([] { return GameManager::Instance()->_NewItemPage->IsActive(); }, "the new items");
        _camera.Take("new-items", 0.8f);
    }

    // A port where two cells may be bought: first its banner, then the badge that it leaves on the Cell
    // button.
    void DoubleCell()
    {
        PlayUntil([] { return HasReached(2, 3); });
        _session.WaitFor([] { return GameUIManager::Instance()->ExtraGridController->GetNode().IsActive(); },
                         "the double-cell banner");
        _camera.Take("seaport-double-cell", 0.45f);
        _camera.Take("seaport-double-cell-badge", 2.6f);
    }

    void Seaport()
    {
        PlayUntil([] { return HasReached(2, 4) && screen::IsBagOpen(); });
        _camera.Take("seaport", 1.6f);
        // The pointer stays down through the shot, so the picture catches the item in mid-drag.
        // value() throws if no point grips this item alone, and that ends the tour.
        _session.DragAndHold(screen::GripOn(*screen::TrayItems().front()).value(), screen::CellPoint({1, 2}));
        _camera.Take("seaport-drag", 0.4f);
        _session.Drop();
        _session.Wait(0.6f);
        // What a merge in the tray shows over the merged item: first its level text, then the text fading.
        screen::TrayItems().back()->ItemController->PlayMergeParticle(1);
        _camera.Take("seaport-merge", 0.3f);
        _camera.Take("seaport-merge-fading", 0.6f);
        Tap(*GameUIManager::Instance()->BuyGridButton);
        _camera.Take("seaport-unlock", 1.1f);
    }

    // The best moment on the way to a later world.
    void Battle(const std::string &name, int untilWorld, Critic critic)
    {
        // The playing is handed to TakeBest and ends once untilWorld is reached. With 3, after the
        // seaport stop in world 2, the moments to choose from are those on the way to world 3.
        _camera.TakeBest(name, critic, [&] { PlayUntil([&] { return HasReached(untilWorld, 1); }); });
    }

    void Menu()
    {
        // The arctic battle has already played on to world 5, so what is left to play for here is
        // the main menu.
        PlayUntil([] { return MainMenuManager::Instance() && HasReached(5, 1); });
        _session.WaitFor([] { return !OwedPrize::IsPending(); }, "the prize");
        _camera.Take("menu", 1.5f);
        Tap(*Scenes::Find<FTUEMetaManager>()->MetaButton);
        _camera.Take("skill-tree", 1);
    }

    void Settings()
    {
        PlayUntil([] { return screen::IsBagOpen(); });
        _session.Wait(1);
        Tap(*GameUIManager::Instance()->_settingsButton);
        _camera.Take("settings", 0.4f);
    }

    void LargeShip()
    {
        PlayUntil([] {
            // Called last in the condition below: HasReached is false without a WorldManager, so
            // lastShip does not follow a null one.
            const auto lastShip = [] { return WorldManager::Instance()->allWorlds.back()->playerShipConfig; };
            return HasReached(1, 8) && screen::IsBagOpen() &&
                   WorldManager::Instance()->CurrentWorld().playerShipConfig == lastShip();
        });
        _camera.Take("seaport-large-ship", 1.6f);
    }

    void Defeat()
    {
        // The other stops play carefully, but here the run has to be lost.
        PlayUntil([] { return IsIn(PhaseType::Lose); }, Policy::Careless);
        _camera.Take("defeat", 1.7f);
    }

    void Sheet(const std::string &name, void (*build)())
    {
        Scenes::Add(name, build);
        Scenes::Load(name);
        _camera.Take(name, 0.5f);
    }

    // Declared before _camera, which is built on it and destroyed first.
    Session _session;
    Photographer _camera;
};
} // namespace

void TakeShots(const Options &options, Report &report)
{
    report["shots"] = Tour(options).Make();
}
} // namespace gw::playtest
