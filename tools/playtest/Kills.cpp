/*
 * Plays the game in a child process, kills it with SIGKILL, and checks that the store it left
 * behind is consistent, over and over on the same saves. The child notes the gold it has earned
 * and the moment it is in on a ledger in shared memory, which outlives it. The parent picks the
 * time of the kill by that ledger, waits for the child to be gone, and only then reads the store.
 * The gold must match the ledger, and the stats must match those of a fresh game given as many
 * skills.
 */
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/config/GameConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/progress/UnitManager.h"
#include "game/run/GameManager.h"
#include "game/run/OwedPrize.h"
#include "game/run/SceneNames.h"
#include "game/run/WorldManager.h"
#include "playtest/Commands.h"

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gw::playtest
{
namespace
{
// What the playing process tells the one that kills it, in memory that they share.
struct Ledger
{
    // The gold of all prizes. The two differ only from the press of Continue to the end of that frame.
    std::atomic<int> earned;
    // Raised at the press itself; the end of the frame copies it to earned.
    std::atomic<int> earning;
    // This and the next flag describe the last finished frame, and stay as they were when the game
    // is killed.
    std::atomic<bool> inPrizeFlight;
    std::atomic<bool> amongSkills;
    std::atomic<int> errors;
};

// What a store holds.
struct Progress
{
    int skillsBought = 0;
    // In the purse, still owed, and spent on skills.
    int gold = 0;
    std::string stats;
};

// Never returns, so the child cannot run on into the parent's loop.
[[noreturn]] void PlayUntilKilled(std::uint64_t seed, const std::string &saves, Ledger &ledger)
{
    // If the parent dies first, the kernel kills the game too, so none is left playing on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Session session(seed, saves);
    Ref<GameManager> watched;
    session.afterFrame = [&] {
        const Ref<MainMenuManager> menu = MainMenuManager::Instance();
        ledger.earned = ledger.earning.load();
        ledger.inPrizeFlight = menu && OwedPrize::IsPending();
        ledger.amongSkills = menu && menu->IsMetaPage();
        ledger.errors = Session::Errors();
        // Subscribes once to each new run, not once a frame, or a prize would be added many times
        // over.
        if (const Ref<GameManager> run = GameManager::Instance(); run && std::exchange(watched, run) != run)
            run->MainMenuClickedEvent.Subscribe(*run, [&ledger, run] {
                const WorldConfig &world = WorldManager::Instance()->CurrentWorld();
                ledger.earning += run->CurrentPhaseType() == PhaseType::Win ? world.WorldVictoryPrize
                                                                            : world.WorldDefaetPrize;
            });
    };
    // The condition is never met, so play ends only by the kill or by a failure. A failure leads
    // to an ordinary exit, which KillSometime tells apart from death by SIGKILL.
    Guarded([&] { Player(session, Policy::Careful).PlayUntil([] { return false; }); });
    std::_Exit(EXIT_FAILURE);
}

std::string StoredStats()
{
    return Preferences::GetText("unit_save") + Preferences::GetText("ship_save");
}

void OpenMenu(Session &session)
{
    Scenes::Load(mainMenuScene);
    session.Step();
}

// From a copy, so that the next game finds the store as the kill left it.
Progress ReadProgress(const TemporaryFolder &saves)
{
    const TemporaryFolder copy;
    std::filesystem::copy(saves.Path(), copy.Path());
    // Declared after the copy, so the session closes before its folder goes.
    Session session(0, copy.Path());
    OpenMenu(session);

    // Buying a skill only moves gold about: 30 in the purse, 50 owed and skills bought for 20 and
    // 40 make 140, as before the purchases.
    Progress progress{.gold = Preferences::GetInt(MainMenuManager::GoldKey) + OwedPrize::Gold(),
                      .stats = StoredStats()};
    for (const SkillTreeEntry &entry : GameConfig::Current().skillTree.Entries)
        if (Preferences::GetInt(entry.PlayerPrefsIntKey, -1) == entry.PlayerPrefsIntValue)
        {
            ++progress.skillsBought;
            progress.gold += entry.UpgradePrice;
        }
    // The current world may be locked while a prize is still owed, but not without one.
    if (const WorldManager &worlds = *WorldManager::Instance();
        worlds.IsWorldLocked(worlds.CurrentWorldIndex()) && !OwedPrize::World())
        Log::Error("the current world is locked for good");
    if (std::filesystem::exists(copy.Path() / "prefs.db.unreadable"))
        Log::Error("the store did not open");
    return progress;
}

// Applies the first skills of the tree in the order of its entries, so the comparison holds only
// if the player buys them in that order.
std::string StatsAfter(int skillsBought)
{
    Session session(0);
    OpenMenu(session);
    for (int i = 0; i < skillsBought; ++i)
    {
        const MetaUpgrades &upgrade = GameConfig::Current().skillTree.Entries[i].MetaUpgrades;
        UnitManager::Instance()->UpgradeUnitStat(upgrade, upgrade.otherCategorys, upgrade.TargetStat,
                                                 upgrade.statMultiplier);
    }
    return StoredStats();
}

// In turn: at any moment, in a prize flight, and while skills are bought.
void KillSometime(pid_t game, int turn, const Ledger &ledger, Generator &dice)
{
    constexpr int pollMicroseconds = 100;
    // At 100 microseconds a poll this waits at least 5 seconds, and then the game is killed even
    // if the moment never came.
    constexpr int mostPolls = 50'000;
    const std::atomic<bool> *moment = turn % 3 == 0   ? nullptr
                                      : turn % 3 == 1 ? &ledger.inPrizeFlight
                                                      : &ledger.amongSkills;
    for (int polls = 0; moment && !*moment && polls < mostPolls; ++polls)
        usleep(pollMicroseconds);
    // The short delay, below 4 milliseconds, aims to strike while the moment lasts; the long one
    // spreads the kills over play.
    usleep(static_cast<useconds_t>(dice.Below(moment ? 4'000 : 400'000)));
    kill(game, SIGKILL);
    int status = 0;
    // Once this returns the process is gone and can no longer write to the store.
    waitpid(game, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL || ledger.errors > 0)
        Log::Error("the game failed before it was killed");
}

void CheckStore(const TemporaryFolder &saves, Ledger &ledger)
{
    const Progress progress = ReadProgress(saves);
    // Say 200 gold was earned and a prize of 50 is being added: a kill in that frame may leave 200
    // or 250, and both are right.
    if (progress.gold != ledger.earned && progress.gold != ledger.earning)
        Log::Error("{} gold was earned, but {} is accounted for", ledger.earning.load(), progress.gold);
    if (progress.stats != StatsAfter(progress.skillsBought))
        Log::Error("the stats are not those of {} skills", progress.skillsBought);
    // The next game continues from what the store really holds, whichever of the two that was.
    ledger.earned = ledger.earning = progress.gold;
}
} // namespace

void KillAndCheck(const Options &options, Report &report)
{
    // After that many, the skill tree is running out.
    constexpr int killsPerInstall = 30;
    // Mapped as shared before any fork, so that the child's writes reach the parent.
    void *shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("cannot share memory");
    Ledger *ledger = nullptr;
    std::optional<TemporaryFolder> saves;
    Generator dice(options.seed);
    int inPrizeFlights = 0, amongSkills = 0;
    for (int turn = 0; turn < options.count; ++turn)
    {
        // Turn 0 comes through here, so folder and ledger exist before their first use. With a
        // count of 65, new installs start at turns 0, 30 and 60.
        if (turn % killsPerInstall == 0)
        {
            saves.emplace();
            ledger = new (shared) Ledger();
        }
        // Drawn in the parent: the child has only a copy of the dice, and draws made there would
        // not advance the parent's.
        const std::uint64_t seed = dice.Next();
        const pid_t game = fork();
        if (game < 0)
            throw std::runtime_error("cannot start the game");
        if (game == 0)
            PlayUntilKilled(seed, saves->Path(), *ledger);
        KillSometime(game, turn, *ledger, dice);
        // Reading also clears the flag, or the next wait for this moment would end at once on the
        // old value.
        inPrizeFlights += ledger->inPrizeFlight.exchange(false);
        amongSkills += ledger->amongSkills.exchange(false);
        CheckStore(*saves, *ledger);
    }
    report = {{"kills", options.count}, {"in_prize_flights", inPrizeFlights}, {"among_skills", amongSkills}};
}
} // namespace gw::playtest
