/*
 * Drives the game with random input for a set number of minutes and records how it fared.
 * PlayMonkey hooks a Logbook and an Auditor to the session's afterFrame, then plays rounds: a
 * burst of random pranks, followed by a careful Player who must move the game on to another place.
 * The session, the starting world and the dice are all seeded from options.seed. A Player that
 * gets nowhere throws a Stall, which PlayMonkey notes in the report and passes on.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/bag/BSGrid.h"
#include "game/bag/BSGridCell.h"
#include "game/bag/BSGridItem.h"
#include "game/config/GameConfig.h"
#include "game/menu/MainMenuManager.h"
#include "game/run/WorldManager.h"
#include "game/tutorial/FTUEManager.h"
#include "playtest/Auditor.h"
#include "playtest/Commands.h"
#include "playtest/Logbook.h"
#include "playtest/Screen.h"

namespace gw::playtest
{
namespace
{
// Does at random whatever a hand and a desktop can do, aiming mostly at things that react.
class Monkey
{
public:
    Monkey(Session &session, std::uint64_t seed)
        : _session(session), _player(session, Policy::Careful), _dice(seed)
    {}

    // A spell of mischief, after which a sensible player must be able to get further.
    void PlayRound()
    {
        // An upper bound that is not reached: a round has 0 to 39 pranks, and with 0 the player
        // simply carries on.
        constexpr int mostPranks = 40;
        for (int pranks = _dice.Below(mostPranks); pranks > 0; --pranks)
            PlayPrank();
        // SetPace may have left a frame as long as a fifth of a second, so the player gets an even
        // 60 frames a second again.
        _session.platform.frameSeconds = 1.0f / 60;
        // The place is noted once, after the pranks, so changes they caused do not count as the
        // player's progress.
        _player.PlayUntil([place = screen::Whereabouts()] { return screen::Whereabouts() != place; });
    }

private:
    using Kind = PlatformEvent::Kind;

    void PlayPrank()
    {
        // Repeated entries are weights: of the 12, Drag holds three and Tap and Idle two each, so
        // a quarter of all pranks are plain drags.
        static constexpr void (Monkey::*pranks[])() = {
            &Monkey::Tap,          &Monkey::Tap,    &Monkey::TapTwice, &Monkey::Drag,
            &Monkey::Drag,         &Monkey::Drag,   &Monkey::Idle,     &Monkey::Idle,
            &Monkey::DragAndLeave, &Monkey::Scroll, &Monkey::SetPace,  &Monkey::Behave};
        (this->*pranks[_dice.Below(std::ssize(pranks))])();
    }

    template <class T>
    Vec2 PointOfAny(const std::vector<T *> &things)
    {
        // With nothing of the kind on the scene, any point will do, which also keeps Below from
        // being asked for a pick out of 0.
        return things.empty() ? Anywhere()
                              : ScreenPointOf(things[_dice.Below(std::ssize(things))]->GetNode());
    }

    Vec2 Anywhere() { return {_dice.Between(0, screenSize.x), _dice.Between(0, screenSize.y)}; }
    // The scatter of up to 30 units makes some grabs land on an item's edge or miss it.
    Vec2 AnItem() { return PointOfAny(Scenes::FindAll<BSGridItem>()) + _dice.InUnitCircle() * 30.0f; }

    Vec2 AnyTarget()
    {
        switch (_dice.Below(4))
        {
        case 0:
            return PointOfAny(Scenes::FindAll<Button>());
        case 1:
            return PointOfAny(Scenes::FindAll<BSGridCell>(Search::All));
        case 2:
            return AnItem();
        default:
            return Anywhere();
        }
    }

    void Tap() { _session.Tap(AnyTarget()); }

    // Faster than the frames.
    void TapTwice()
    {
        // Both taps go straight to the platform with no Step between them. Half the time the
        // second hits the same point, otherwise it goes anywhere AnyTarget picks.
        const Vec2 first = PointOfAny(Scenes::FindAll<Button>());
        _session.platform.Tap(first);
        _session.platform.Tap(_dice.Below(2) ? first : AnyTarget());
        _session.Step(4);
    }

    void Hold()
    {
        const Vec2 from = AnItem();
        // Leaves the pointer down, so each caller has to end with Drop.
        _session.DragAndHold(from, AnyTarget());
        if (_dice.Below(4) == 0)
            Idle();
    }

    void Drag()
    {
        Hold();
        _session.Drop();
    }

    // The window is minimised with the button still down.
    void DragAndLeave()
    {
        Hold();
        for (const Kind kind : {Kind::FocusLost, Kind::Paused, Kind::Resumed, Kind::FocusGained})
        {
            _session.platform.Send({kind});
            // Between 0 and 2 steps, so some of these events reach the game back to back.
            _session.Step(_dice.Below(3));
        }
        _session.Drop();
    }

    void Scroll()
    {
        const Vec2 point = Anywhere();
        _session.platform.TurnWheel(point, _dice.Between(-10, 10));
        _session.Step();
    }

    void Idle() { _session.Wait(_dice.Between(0, 1.5f)); }
    void SetPace() { _session.platform.frameSeconds = 1 / _dice.Between(5, 144); }
    void Behave() { _player.Act(); }

    Session &_session;
    Player _player;
    Generator _dice;
};

// Half an hour reaches only the first worlds, so most seeds begin further on, with gold for skills.
void SkipAhead(std::uint64_t seed)
{
    constexpr int freshInstallEvery = 3;
    constexpr int goldPerWorld = 700;
    // Seeds 0, 3, 6 and so on start with nothing preset, tutorial included.
    if (seed % freshInstallEvery == 0)
        return;
    const int world = Generator(seed).Below(static_cast<int>(GameConfig::Current().worlds.Count()));
    // The world is captured by value because the initializer outlives this call. World 2, for
    // example, starts unlocked with 1400 gold, and world 0 with none but with the tutorial done.
    Scenes::AddInitializer([world] {
        Preferences::SetInt(FTUEManager::CompletedKey, 1);
        Preferences::SetInt(WorldManager::CurrentWorldKey, world);
        Preferences::SetInt(WorldManager::GetLockKey(world), 0);
        Preferences::SetInt(MainMenuManager::GoldKey, world * goldPerWorld);
    });
}
} // namespace

void PlayMonkey(const Options &options, Report &report)
{
    Logbook logbook;
    Auditor auditor;
    // Declared after the logbook and the auditor, so it is destroyed before them; its hook refers
    // to both.
    Session session(options.seed);
    SkipAhead(options.seed);
    session.afterFrame = [&] {
        logbook.Watch();
        auditor.Audit();
    };
    report["runs"] = 0;
    report["stalls"] = 0;
    try
    {
        Monkey monkey(session, options.seed);
        // The time is checked between rounds only, so the last one may run over. The count of runs
        // is refreshed after each finished round and keeps its last value if a Stall ends the
        // next.
        for (session.Step(); Clock::Now() < options.minutes * 60; report["runs"] = logbook.Runs().size())
            monkey.PlayRound();
    }
    catch (const Stall &)
    {
        report["stalls"] = 1;
        throw;
    }
}
} // namespace gw::playtest
