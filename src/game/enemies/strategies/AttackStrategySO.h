#pragma once

#include "engine/scene/Template.h"

namespace gw
{
class EnemyController;
class RecordReader;

// What an enemy does while the ship is within its range. One is shared by all enemies of a kind, so it keeps
// what it must remember of each on the enemy itself.
class AttackStrategySO
{
public:
    virtual ~AttackStrategySO() = default;

    virtual void Enter(EnemyController &) {}
    virtual void Execute(EnemyController &enemy) = 0;
    virtual void Exit(EnemyController &) {}

    // Any other boat is stopped and turned toward the ship before Execute is called.
    virtual bool SteersItsBoat() const { return false; }
    // Its volleys are of the bullet that each level of the kind names.
    virtual bool FiresBullets() const { return false; }
    // Its settings, from the enemies' data.
    virtual void Read(RecordReader &) {}

protected:
    // The flinch before a shot, as a share of the enemy's size.
    static constexpr float pulseSeconds = 0.1f;
    static constexpr float lightPulse = 1;
    static constexpr float heavyPulse = 0.5f;

    // Once the cooldown is over: a flinch and a volley at the ship.
    static void FireWhenReady(EnemyController &enemy);
    // One bullet from each gun.
    static void FireVolley(const EnemyController &enemy, Vec3 aim);
    // Does nothing for a shot that is not a plain bullet.
    static void LaunchBullet(Node &shot, const EnemyController &enemy, Vec3 aim, float speed);
    // The effect may be unset.
    static void ShowEffect(const Template &effect, const EnemyController &enemy);
};
} // namespace gw
