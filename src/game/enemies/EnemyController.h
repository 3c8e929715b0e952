#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/config/EnemyConfig.h"

#include <memory>
#include <optional>
#include <vector>

namespace gw
{
class Body;
class BoatHelm;
struct CellArea;
class EnemyStateMachine;
class HealthBar;
class HitFlash;
class IEnemyState;
class TrailView;

// An enemy boat or aircraft: its stats, hit points and state machine. A boat has a body, which its helm
// steers toward the motion that its states ask for, and holds its cells on the navigation grid. An aircraft
// has neither, and its states move it directly.
class EnemyController final : public Component
{
public:
    enum class FighterJetPhase
    {
        Diving,
        Turning
    };

    EnemyController();
    ~EnemyController() override;

    void Init(const EnemyConfig &enemyConfig, StartLevel startLevel, float hpMultiplier);

    void TakeDamage(int amount, bool critical);
    void Die();
    bool IsDead() const { return _isDead; }
    int CurrentHP() const { return _currentHP; }
    // Away from a point, or along a direction.
    void ApplyKnockback(Vec3 sourcePos, float strength);
    void ApplyKnockbackDir(Vec3 dirWorld, float strength);

    const LevelData &Stats() const { return _stats; }
    float MoveSpeed() const { return _stats.moveSpeed; }
    float TurnSpeed() const { return _stats.turnSpeed; }
    float AttackRange() const { return _stats.attackRange; }
    float DetectionRange() const { return _stats.detectionRange; }
    float AttackCooldown() const { return _stats.attackCooldown; }

    // These only after Init.
    EnemyStateMachine &StateMachine() const { return *_stateMachine; }
    IEnemyState &Idle() const { return *_idleState; }
    IEnemyState &Chase() const { return *_chaseState; }
    IEnemyState &Attack() const { return *_attackState; }
    IEnemyState &Dead() const { return *_deadState; }

    // The nearest point of the ship's hull.
    Vec3 GetPlayerAimPoint() const;
    float DistanceToPlayer() const;
    // Level with the sea. None for a point that it is on top of.
    std::optional<Quat> HeadingTo(Vec3 point) const;
    void DealContactDamage(int amount);

    bool CanFire() const;
    void StartCooldown();
    double NextFireTime() const { return _nextFireTime; }
    void SetNextFireTime(double time) { _nextFireTime = time; }
    bool FirstCooldownPrimed() const { return _firstCooldownPrimed; }
    void MarkFirstCooldownPrimed() { _firstCooldownPrimed = true; }

    // Empty for an aircraft.
    Ref<Body> RB() const { return _rb; }
    // How a boat is steered: its physics steps work toward this velocity and heading.
    void SetMotionTarget(Vec3 vel, Quat rot, float angularSpeed);
    void ClearMotionTarget();
    // What else steers a boat: sailing on, keeping off the hull, heaving to.
    BoatHelm &Helm() const { return *_helm; }
    // From its middle to the tip of its bow.
    float HalfLength() const;
    // How an aircraft is flown: one frame's turn, and one frame's way along its nose.
    void TurnToward(Quat heading, float degreesPerSecond);
    void FlyForward();

    const std::vector<Int2> &LastOccupiedCells() const { return _lastOccupiedCells; }
    // The cells that a boat covers where it is now, on the navigation grid or beyond it.
    CellArea Footprint() const;
    // Gives the navigation grid its cells back.
    void ReleaseCells();
    // Marks the cells that it covers now, in place of the last ones.
    void UpdateGridOccupancy();
    bool IsNearPlayableScreen(float padding) const;

    void PlayPreFirePulse(float dur, float scaleUp);
    void StartAttackIdleVibes();
    void StopAttackIdleVibes();
    // A boat under way draws a wake; one that has stopped to fire lies in a ring of foam.
    void SwitchTrailShader(bool isTrailActive);

    // The template names its own kind, which is all that a carrier knows of its drones.
    const EnemyConfig *config = nullptr;
    Ref<Node> playerShip;
    // How fast a boat's helm may change its way, in units a second squared.
    float accel = 18;

    // Set by the template.
    Ref<HitFlash> _hitFlash;
    std::vector<Ref<Node>> Guns;
    Ref<Node> VisualRoot;
    Ref<HealthBar> healthBar;
    Ref<TrailView> trailRenderer;
    Ref<Node> waveShader;

    // A strategy is shared by all enemies of a kind, so it keeps here what it remembers of this one.
    bool torpedoPositionedBehind = false;
    std::vector<Vec3> customPath;
    std::size_t customPathIndex = 0;
    // The least way that the torpedo boat has had left along its route, and when it last came a cell nearer.
    float torpedoLeastWayLeft = 0;
    double torpedoCloserAt = 0;

    FighterJetPhase jetPhase = FighterJetPhase::Diving;
    Vec3 jetDiveTarget{0};
    Vec3 jetDiveDirection{0};
    Quat jetReturnRotation = noRotation;
    bool jetHasDamaged = false;

    bool ricochetInBurst = false;

    std::vector<Ref<Node>> carrierSpawnPoints;
    std::size_t carrierNextSpawnIndex = 0;

    bool droneIsPaused = false;
    double dronePauseEndTime = 0;
    Vec3 droneMoveTarget{0};
    bool droneHasMoveTarget = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnContact(Collider &other) override;

    void FitBody();
    void FindVisualRoot();
    void UpdateOffscreenSpeed();
    void ShowDamageNumber(int amount, bool critical) const;
    void RefreshHealthBar(int hitPoints) const;
    void Push(Vec3 direction, float strength);

    LevelData _stats;
    int _currentHP = 0;
    bool _isDead = false;
    double _nextFireTime = 0;
    bool _firstCooldownPrimed = false;

    Ref<EnemyStateMachine> _stateMachine;
    std::unique_ptr<IEnemyState> _idleState, _chaseState, _attackState, _deadState;

    Ref<Body> _rb;
    std::unique_ptr<BoatHelm> _helm;
    std::vector<Int2> _lastOccupiedCells;

    float _originalMoveSpeed = 0;
    bool _speedBoosted = false;
    double _nextToggleTime = 0;

    Tween _attackSwayTw, _attackWobbleTw;
    // Its size at rest, read once: a wobble that began from another would let it grow with every shot.
    Vec3 _vibeStartScale{1};
    Vec3 _visBaseLocalPos{0};
    Vec3 _visBaseScale{1};
};
} // namespace gw
