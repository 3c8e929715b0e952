#pragma once

#include "engine/motion/Routine.h"
#include "game/enemies/strategies/AttackStrategySO.h"

#include <optional>

namespace gw
{
// Hops between points on a circle round the ship, and fires from each.
class DroneStrategySO final : public AttackStrategySO
{
public:
    float orbitRadius = 6;
    float minAngleSeparationDeg = 30;
    float stopDistance = 0.9f;
    float firePauseDuration = 0.7f;
    float turnSpeedMultiplierWhileMoving = 1;
    float turnSpeedMultiplierWhileAiming = 1.2f;
    Template attackVFXPrefab;

    void Enter(EnemyController &enemy) override;
    void Execute(EnemyController &enemy) override;
    void Exit(EnemyController &enemy) override { Enter(enemy); }
    bool FiresBullets() const override { return true; }
    void Read(RecordReader &reader) override;

private:
    Vec3 PickOrbitPoint(Vec3 center, float height) const;
    void FireFromOrbit(EnemyController &enemy, Vec3 ship);

    // Where on the circle any drone of the kind last fired, so that the swarm spreads out.
    std::optional<float> _lastAngleDeg;
};

// Hovers and fires bursts.
class RicochetDroneStrategySO final : public AttackStrategySO
{
public:
    Template attackVFXPrefab;
    int shotsPerBurst = 3;
    float burstInterval = 0.2f;

    void Enter(EnemyController &enemy) override;
    void Execute(EnemyController &enemy) override;
    void Exit(EnemyController &enemy) override { Enter(enemy); }
    bool FiresBullets() const override { return true; }
    void Read(RecordReader &reader) override;

private:
    Routine Burst(Ref<EnemyController> enemy) const;
};

// Dives at the ship, strikes once, turns round and dives again.
class DivingStrategy : public AttackStrategySO
{
public:
    Template bombVFXPrefab;

    void Enter(EnemyController &enemy) override;
    void Execute(EnemyController &enemy) override;

private:
    void Dive(EnemyController &enemy) const;
    void TurnRound(EnemyController &enemy);

    virtual float StrikeDistance() const = 0;
    virtual void Strike(EnemyController &) const {}
};

class FighterJetStrategySO final : public DivingStrategy
{
public:
    float damageDistance = 1;

    void Read(RecordReader &reader) override;

private:
    float StrikeDistance() const override { return damageDistance; }
    void Strike(EnemyController &enemy) const override;
};

// A decoy: its bombs do no harm.
class BomberPlaneStrategySO final : public DivingStrategy
{
public:
    float bombDropDistance = 4;

    void Read(RecordReader &reader) override;

private:
    float StrikeDistance() const override { return bombDropDistance; }
};
} // namespace gw
