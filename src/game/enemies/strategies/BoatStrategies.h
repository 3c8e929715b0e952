#pragma once

#include "game/enemies/strategies/AttackStrategySO.h"

namespace gw
{
// Lies still and fires volleys.
class LightBoatStrategySO final : public AttackStrategySO
{
public:
    // Data may give it, but the bullets leave from the guns.
    float frontOffset = 0;

    void Execute(EnemyController &enemy) override { FireWhenReady(enemy); }
    bool FiresBullets() const override { return true; }
    void Read(RecordReader &reader) override;
};

// Lies still and lobs shells that burst at the ship's side.
class HeavyCruiserStrategySO final : public AttackStrategySO
{
public:
    Template shellPrefab;
    float shellSpeed = 12;
    Template explosionVFX;
    float explosionRadius = 3;

    void Execute(EnemyController &enemy) override;
    void Read(RecordReader &reader) override;
};

// Works its way round to the ship's stern and fires from there.
class TorpedoBoatStrategySO final : public AttackStrategySO
{
public:
    float backOffset = 5;
    // How near a point of its route counts as reached.
    float arriveThreshold = 0.3f;

    void Enter(EnemyController &enemy) override;
    void Execute(EnemyController &enemy) override;
    void Exit(EnemyController &enemy) override;
    bool SteersItsBoat() const override { return true; }
    bool FiresBullets() const override { return true; }
    void Read(RecordReader &reader) override;
};

// Rams. Its damage and its end both come from touching the ship.
class SuicideBoatStrategySO final : public AttackStrategySO
{
public:
    // Data may give these, but it is the kind's own explosion that shows, and only on contact.
    Template explosionVFX;
    float explosionRadius = 2;
    float detonationDistance = 1;

    void Execute(EnemyController &enemy) override;
    bool SteersItsBoat() const override { return true; }
    void Read(RecordReader &reader) override;
};

// Launches drones from its hangars in turn. They are always of the first level, and the wave waits for them.
class CarrierBoatStrategySO final : public AttackStrategySO
{
public:
    Template dronePrefab;
    int dronesPerTick = 1;
    // The hangars are the nodes that have this in their name.
    std::string spawnPointName = "EnemyBoat_Grid";

    void Enter(EnemyController &enemy) override;
    void Execute(EnemyController &enemy) override;
    void Read(RecordReader &reader) override;
};
} // namespace gw
