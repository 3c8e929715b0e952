#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "game/config/Enums.h"

#include <array>

namespace gw
{
class AttackStrategySO;

// One level of an enemy kind. Each enemy takes a copy.
struct LevelData
{
    float moveSpeed = 0;
    float turnSpeed = 0; // degrees a second
    int maxHP = 0;       // before the world's multiplier
    int damage = 0;
    float attackCooldown = 0;
    float attackRange = 0;
    float detectionRange = 0;
    Template enemyPrefab;
    Template bulletPrefab;
    Sprite bulletSprite;
    float projectileSpeed = 0;
    Sprite levelSprite;
    Color levelColor = colors::clear;
};

// One kind of enemy.
struct EnemyConfig
{
    std::string enemyName;
    // Shared by every enemy of the kind.
    std::shared_ptr<AttackStrategySO> attackStrategy;
    // The navigation cells it takes along X and Z.
    Int2 gridSize{1, 1};
    std::array<LevelData, 3> levels;
    StartLevel startLevel = StartLevel::Level1;
    Template explosionVFX; // when it touches the ship
    Template deadParticle;
    Template bulletHitParticle;
    bool isFlying = false;
    // The first attack waits one cooldown.
    bool preCooldown = false;
    // It sways and wobbles while it attacks.
    bool attackIdleVibes = true;
    float attackSwayAmplitude = 0.15f;
    float attackSwayPeriod = 1.8f;
    float attackWobbleScale = 0.1f;
    float attackWobblePeriod = 0.5f;

    const LevelData &Level(StartLevel level) const { return levels[static_cast<std::size_t>(level)]; }
};
} // namespace gw
