/*
 * Plays the game from world to world with an automatic player and reports how it went. After every
 * frame the session's hook lets the logbook and the torpedo watch observe the game, and
 * PlayCampaign turns what they gathered into the report. The player stops once enough worlds are
 * won or too many runs have ended, and a stall still yields a report.
 */
#include "engine/core/Clock.h"
#include "game/config/GameConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/OwedPrize.h"
#include "game/tutorial/FTUEManager.h"
#include "game/tutorial/FTUEMetaManager.h"
#include "playtest/Commands.h"
#include "playtest/Logbook.h"
#include "playtest/TorpedoWatch.h"

#include <fmt/format.h>

#include <chrono>

namespace gw::playtest
{
namespace
{
// Without this cap, a player who keeps losing would never finish.
constexpr int mostRuns = 80;

// Keeps the campaign going after its last win until no prize is pending and none of these phases
// is set.
bool IsAtRestInMenu()
{
    return MainMenuManager::Instance() && !OwedPrize::IsPending() && !FTUEMetaManager::Phase2 &&
           !FTUEMetaManager::Phase3 && !FTUEMetaManager::Phase4;
}

double Tenths(double value)
{
    return std::round(value * 10) / 10;
}

void PrintRuns(const Logbook &logbook)
{
    for (const Logbook::Run &run : logbook.Runs())
    {
        // Worlds count from 0 inside the game and from 1 in print.
        fmt::print("world {} {} with {} skills\n", run.world + 1, run.won ? "won" : "lost", run.skills);
        for (const Logbook::Wave &wave : run.waves)
            fmt::print("    {:2.0f} s  crowd {:2}  power {:4}  damage {:3.0f}  hull {:3.0f}%\n", wave.seconds,
                       wave.crowd, wave.power, wave.damageTaken, wave.hullShare * 100);
    }
}
} // namespace

void PlayCampaign(const Options &options, Report &report)
{
    const auto began = std::chrono::steady_clock::now();
    Logbook logbook;
    TorpedoWatch torpedoes;
    Session session(options.seed);
    // The hook holds references to both observers, which are declared before the session and so
    // outlive it.
    session.afterFrame = [&] {
        logbook.Watch();
        torpedoes.Watch();
    };
    const int allWorlds = static_cast<int>(GameConfig::Current().worlds.Count());
    const int worlds = std::min(options.worlds.value_or(allWorlds), allWorlds);

    const auto sumUp = [&] {
        PrintRuns(logbook);
        const std::vector<double> waves = logbook.WaveSeconds();
        report["worlds_won"] = logbook.WorldsWon();
        report["runs"] = logbook.Runs().size();
        report["runs_per_world"] = logbook.RunsPerWorld();
        report["tutorials_done"] = FTUEManager::Completed() && FTUEMetaManager::Completed();
        report["longest_wave_s"] = Tenths(waves.empty() ? 0 : waves.back());
        // The middle entry, or the upper of the two middle ones: index 2 of 4 waves. This and the
        // longest wave rely on the list being sorted upwards.
        report["usual_wave_s"] = Tenths(waves.empty() ? 0 : waves[waves.size() / 2]);
        report["skills_bought"] = Logbook::SkillsBought();
        Report &perMinute = report["meta_gold_per_minute_by_world"] = Report::array();
        // A world without a figure gets null, which keeps positions in the array in line with the
        // worlds.
        for (const std::optional<double> figure : logbook.MetaGoldPerMinuteByWorld(allWorlds))
            perMinute.push_back(figure ? Report(Tenths(*figure)) : Report());
        Report &volleys = report["torpedo_volleys"] = Report::object();
        for (const auto &[kind, sides] : torpedoes.Volleys())
            volleys[kind] = {{"astern", sides[TorpedoWatch::Astern]},
                             {"abeam", sides[TorpedoWatch::Abeam]},
                             {"ahead", sides[TorpedoWatch::Ahead]}};
        report["game_s"] = Tenths(Clock::Now());
        report["wall_s"] =
            Tenths(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    };
    try
    {
        // The option counts worlds from 1, the player from 0.
        Player(session, options.policy, options.fromWorld - 1).PlayUntil([&] {
            return (logbook.WorldsWon() >= worlds || logbook.RunsEnded() >= mostRuns) && IsAtRestInMenu();
        });
    }
    catch (const Stall &)
    {
        // The report is filled in before the stall goes on to the caller.
        sumUp();
        throw;
    }
    sumUp();
}
} // namespace gw::playtest
