#include "game/menu/PrizeCeremony.h"

#include "game/feedback/UIBlocker.h"
#include "game/hud/UIParticleController.h"
#include "game/hud/WaveClearedUI.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/WorldSelectorUI.h"
#include "game/run/OwedPrize.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEMetaManager.h"

namespace gw
{
namespace
{
// Time for the slowest coins to land and for the player to see the result.
constexpr float closingPause = 0.4f;

MainMenuManager &Menu()
{
    return *MainMenuManager::Instance();
}

void PayGold(int most)
{
    Menu().AddGold(OwedPrize::TakeGold(most));
}

void OpenWorld(int index)
{
    WorldManager &worlds = *WorldManager::Instance();
    worlds.SetCurrentWorld(index);
    if (worlds.IsWorldLocked(index))
        worlds.UnlockWorld(index);
    OwedPrize::StrikeOffWorld();
}

void SettleTheRest()
{
    if (OwedPrize::Gold() > 0)
        PayGold(OwedPrize::Gold());
    if (const std::optional<int> world = OwedPrize::World())
        OpenWorld(*world);
}

void HandBackTheMenu()
{
    SettleTheRest();
    UIBlocker::Instance()->UnblockInput();
    Menu().UpdateMetaNotificationIcon();
}

Routine FlyCoins()
{
    // No prize is this large, but a tampered store can owe anything. What does not fly is paid at the end.
    constexpr int mostGoldInFlight = 2000;
    const auto particleFinished = std::make_shared<bool>(false);
    const UIParticleBurst burst{.amount = std::min(OwedPrize::Gold(), mostGoldInFlight),
                                .scaleOverride = 0.5f,
                                .particleHit = [] { PayGold(1); },
                                .onComplete = [particleFinished] { *particleFinished = true; }};
    const UIParticleData flight =
        UIParticleController::Instance()->PlayUIParticle(UIParticleType::Gold, burst);
    Menu().SetGold(Menu().Gold());
    if (flight.Amount > 0)
        co_await WaitUntil([&particleFinished] { return *particleFinished; });
}

Routine AfterDefeat()
{
    co_await WaitSeconds(1);
    co_await FlyCoins();
    co_await WaitSeconds(closingPause);
    HandBackTheMenu();
}

Routine AfterVictory(int nextWorld)
{
    co_await WaitSeconds(0.3f);
    Menu().WaveClearedUI->Open();
    co_await FlyCoins();

    // The strip is there already after the last world, or when an earlier ceremony was cut short.
    if (WorldManager::Instance()->CurrentWorldIndex() < nextWorld)
        Menu().WorldSelectorUI->Swipe(true, false);
    co_await WaitSeconds(0.7f);
    OpenWorld(nextWorld);
    co_await WaitSeconds(closingPause);
    HandBackTheMenu();
    FTUEMetaManager::Phase1 = false;
}
} // namespace

void PrizeCeremony::OnWake()
{
    if (!OwedPrize::IsPending())
        return;
    UIBlocker::Instance()->BlockInput();
    const std::optional<int> nextWorld = OwedPrize::World();
    Run(nextWorld ? AfterVictory(*nextWorld) : AfterDefeat());
}

void PrizeCeremony::OnDestroy()
{
    SettleTheRest();
}
} // namespace gw
