#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/ship/PlayerShipController.h"
#include "game/support/GameTest.h"

namespace gw
{
// A battle without a wave, in which an unarmed ship that cannot sink waits for the test's enemies.
class EnemyTest : public GameTest
{
protected:
    static constexpr float fullHull = 10'000;

    void StartCalmBattle()
    {
        SetCalmWaves();
        StartBattle();
        // The camera pulls back, and the ship lies still so that distances can be trusted.
        StepSeconds(2);
        Ship().StopSeaIdleMotion();
        Ship().Health = fullHull;
        Ship().currentShield = 0;
    }

    static EnemyConfig &Kind(const std::string &name) { return Config().enemies.Get(name); }
    template <class Strategy>
    static Strategy &StrategyOf(const std::string &kind)
    {
        return dynamic_cast<Strategy &>(*Kind(kind).attackStrategy);
    }

    static float DamageTaken() { return fullHull - Ship().Health; }
    static Vec3 ShipPosition() { return Ship().GetNode().Position(); }
    static Vec3 FromShip(Ref<EnemyController> enemy) { return enemy->GetNode().Position() - ShipPosition(); }
    static bool IsAttacking(Ref<EnemyController> enemy)
    {
        return enemy->StateMachine().CurrentState() == &enemy->Attack();
    }

    // When each component of that type appeared, in seconds from now.
    template <class T>
    std::vector<double> TimesOfNew(float seconds)
    {
        const double start = Clock::Now();
        std::uint64_t newest = Object().Serial();
        std::vector<double> times;
        while (Clock::Now() - start < seconds)
        {
            Step();
            for (const T *each : Scenes::FindAll<T>())
                if (each->Serial() > newest)
                    times.push_back(Clock::Now() - start);
            newest = Object().Serial();
        }
        return times;
    }
};
} // namespace gw
