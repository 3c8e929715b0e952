/*
 * Carries one enemy from spawning to death. Init copies the stats of its level, builds its states
 * and starts the state machine in idle; it has to run before the first update, which reads config.
 * Boats also get a physics body: their update claims grid cells and adjusts speed, and their
 * physics step runs the helm. Flying enemies get no body here and are moved through their node
 * instead. Lost hit points and contact with the ship both end in Die, whose flag stops the helm,
 * pushes and further contacts.
 */
#include "game/enemies/EnemyController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TrailView.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/enemies/states/AttackState.h"
#include "game/enemies/states/ChaseState.h"
#include "game/enemies/states/DeadState.h"
#include "game/enemies/states/IdleState.h"
#include "game/feedback/FloatingBase.h"
#include "game/feedback/HitFlash.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/HealthBar.h"
#include "game/navigation/BoatHelm.h"
#include "game/navigation/GridManager.h"
#include "game/run/GameManager.h"
#include "game/run/PhysicsLayers.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/TargetingUtility.h"

#include <limits>

namespace gw
{
namespace
{
// Shares of the screen.
constexpr float bottomUiViewportMin = 0.12f;
constexpr float offscreenViewportMargin = 0.02f;
constexpr float preEntryViewportPadding = 0.04f;
} // namespace

// The helm is made here because Init already calls it, before any state exists to steer.
EnemyController::EnemyController() : _helm(std::make_unique<BoatHelm>(*this)) {}

// Has no effect on a flying enemy's path, since OnPhysicsStep steps the helm only when there is a
// body.
void EnemyController::SetMotionTarget(Vec3 vel, Quat rot, float angularSpeed)
{
    _helm->SetMotionTarget(vel, rot, angularSpeed);
}

void EnemyController::ClearMotionTarget()
{
    _helm->ClearMotionTarget();
}
// Defined here, where the helm and state classes are complete, because a unique_ptr needs the full
// type to delete what it owns.
EnemyController::~EnemyController() = default;

// Keeps a pointer to enemyConfig, which must outlive the enemy, but works on its own copy of the
// stats, so a change of speed leaves the shared record alone.
void EnemyController::Init(const EnemyConfig &enemyConfig, StartLevel startLevel, float hpMultiplier)
{
    Node &node = GetNode();
    config = &enemyConfig;
    _stats = enemyConfig.Level(startLevel);
    // A ship that is already set is kept. If there is no GameManager yet, OnStart looks for the
    // ship by name.
    if (!playerShip && GameManager::Instance())
        playerShip = GameManager::Instance()->PlayerShip->GetNode();
    if (!config->isFlying)
    {
        _helm->StartClearOfIslands();
        FitBody();
    }
    // Rounds up, so a small positive product still leaves a hit point: 15 points times 1.5 give
    // 22.5 and so 23, and 1 times 0.5 gives 1.
    _currentHP = static_cast<int>(std::ceil(static_cast<float>(_stats.maxHP) * hpMultiplier));
    _originalMoveSpeed = _stats.moveSpeed;
    _vibeStartScale = node.LocalScale();
    if (playerShip)
        if (const auto heading = HeadingTo(playerShip->Position()))
            node.SetRotation(*heading);

    // The states must exist before Initialize is given the idle one. The controller owns them and
    // the others only borrow them, and the kind's attackStrategy must not be null.
    _idleState = std::make_unique<IdleState>(*this);
    _chaseState = std::make_unique<ChaseState>(*this);
    _attackState = std::make_unique<AttackState>(*this, *config->attackStrategy);
    _deadState = std::make_unique<DeadState>(*this);
    _stateMachine = node.Add<EnemyStateMachine>();
    _stateMachine->Initialize(*_idleState);

    _hitFlash->Init();
    if (!config->isFlying)
        SwitchTrailShader(true);
}

// Keeps a body or collider that the node already has, but overwrites the body's drag either way.
void EnemyController::FitBody()
{
    Node &node = GetNode();
    _rb = node.Get<Body>() ? node.Get<Body>() : &node.Add<Body>();
    _rb->drag = 1.2f;
    _rb->angularDrag = 5;
    if (!node.Get<Collider>())
        node.Add<Collider>(Shape::Capsule(0.5f, 2, Shape::Along::Z));
}

void EnemyController::OnStart()
{
    if (!playerShip)
        playerShip = Scenes::FindNode("PlayerShip");
    // The bar stays hidden until the first TakeDamage shows it.
    healthBar->GetNode().SetActive(false);
    RefreshHealthBar(_stats.maxHP);
    FindVisualRoot();
}

// Tries the assigned node, then a child named "Visual", then the node of a sprite found below. If
// none is there, the stored base position and scale stay as they were.
void EnemyController::FindVisualRoot()
{
    if (!VisualRoot)
        VisualRoot = GetNode().FindChild("Visual");
    if (!VisualRoot)
        if (const auto *sprite = GetNode().GetInChildren<SpriteView>(Search::All))
            VisualRoot = sprite->GetNode();
    if (!VisualRoot)
        return;
    _visBaseLocalPos = VisualRoot->LocalPosition();
    _visBaseScale = VisualRoot->LocalScale();
}

void EnemyController::OnUpdate()
{
    // Aircraft hold no cells and are never hurried.
    if (config->isFlying)
        return;
    UpdateGridOccupancy();
    UpdateOffscreenSpeed();
}

// Places the bar in world space after the frame's movement, so it stays upright and on the same
// side however the enemy turns.
void EnemyController::OnLateUpdate()
{
    if (!healthBar->GetNode().IsActive())
        return;
    Node &holder = *healthBar->GetNode().Parent();
    holder.SetPosition(GetNode().Position() + axis::forward);
    holder.SetRotation(Euler(90, 0, 0));
}

void EnemyController::ReleaseCells()
{
    if (const Ref<GridManager> navigation = GridManager::Instance())
        navigation->Release(_lastOccupiedCells);
}

// Centres the area on the enemy's cell. At cell 10, a size of 3 covers 9 to 11 and a size of 2
// covers 9 to 10, so an even size reaches one cell further to the low side.
CellArea EnemyController::Footprint() const
{
    const Int2 first = GridManager::Instance()->Grid().GetXZ(GetNode().Position()) - config->gridSize / 2;
    return {first, first + config->gridSize - 1};
}

// Releases before occupying, because both use the same list; otherwise the cells the boat has left
// would stay taken.
void EnemyController::UpdateGridOccupancy()
{
    ReleaseCells();
    GridManager::Instance()->Occupy(Footprint(), _lastOccupiedCells);
}

// A boat that is out of sight hurries, so that the player never waits for it.
void EnemyController::UpdateOffscreenSpeed()
{
    constexpr float boost = 20;
    constexpr float colliderToggleCooldown = 0.2f;
    if (Clock::Now() < _nextToggleTime || !Camera::Main() || _isDead)
        return;
    // Both tests must fail before the boat counts as out of sight, so one about to enter has
    // already slowed down.
    const bool offScreen = !IsNearPlayableScreen(preEntryViewportPadding) &&
                           !TargetingUtility::IsVisibleOnPlayableScreen(*this, offscreenViewportMargin);
    if (std::exchange(_speedBoosted, offScreen) == offScreen)
        return;
    // Starts from the original speed, so boosts never multiply: a speed of 2 becomes 40 and then 2
    // again. The wait that follows keeps a boat at the edge from flickering between the two.
    _stats.moveSpeed = _originalMoveSpeed * (offScreen ? boost : 1);
    _nextToggleTime = Clock::Now() + colliderToggleCooldown;
}

bool EnemyController::IsNearPlayableScreen(float padding) const
{
    constexpr float astern = 0.5f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Vec3 position = GetNode().Position();
    const bool spawnedFromBottom = playerShip && position.z < playerShip->Position().z - astern;
    // A ship more than half a unit ahead means the boat comes from below, where the interface
    // covers the screen. It then counts as near only from 0.12 + 0.04 = 0.16 of the height, not
    // from -0.04.
    const float lowest = spawnedFromBottom ? std::max(-padding, bottomUiViewportMin + padding) : -padding;
    const auto isNear = [&](Vec3 world) {
        const Vec3 point = camera->WorldToViewport(world);
        return point.z > 0 && point.x >= -padding && point.x <= 1 + padding && point.y >= lowest &&
               point.y <= 1 + padding;
    };

    bool hasSprites = false;
    bool near = false;
    const auto look = [&](const Node &node) {
        const SpriteView *view = near ? nullptr : node.Get<SpriteView>();
        // Disabled sprites count here too, so an enemy whose sprites are all disabled is not near,
        // rather than being judged by its position.
        hasSprites |= view != nullptr;
        if (!view || !view->IsEnabled())
            return;
        const Bounds bounds = view->WorldBounds();
        for (int corner = 0; corner < 8 && !near; ++corner)
            near = isNear(bounds.Corner(corner));
    };
    GetNode().Visit(look, Search::All);
    return hasSprites ? near : isNear(position);
}

void EnemyController::TakeDamage(int amount, bool critical)
{
    healthBar->GetNode().SetActive(true);
    _hitFlash->Flash();
    SoundManager::Play("EnemyHit", 0.2f, 0.1f);
    ShowDamageNumber(amount, critical);
    // Saturates, as a stored upgrade can make a hit as large as an int.
    _currentHP = static_cast<int>(std::clamp<long long>(
        0LL + _currentHP - amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    RefreshHealthBar(_currentHP);
    if (_currentHP <= 0)
        Die();
}

void EnemyController::ShowDamageNumber(int amount, bool critical) const
{
    const Vec3 position = GetNode().Position();
    if (critical)
        GameManager::Instance()->CritTxt.Instantiate(position, Euler(90, 0, 0));
    FloatingBase::Show(position, std::to_string(amount),
                       {.xOffset = Random::ForLooks().Between(-1, 1),
                        .zOffset = Random::ForLooks().Between(0.5f, 1.5f),
                        .overrideColor = critical ? colors::red : colors::clear,
                        .overrideFontSize = critical ? 1.3f : 1});
}

// The bar ignores the world's multiplier, so a toughened enemy's stays full for a while.
void EnemyController::RefreshHealthBar(int hitPoints) const
{
    // With maxHP 100 and a multiplier of 1.5 the enemy has 150 points, so the first 50 lost still
    // report at least 100 of 100.
    healthBar->RefreshHealthBarWithCurrentHP(static_cast<float>(hitPoints), static_cast<float>(_stats.maxHP));
}

void EnemyController::Die()
{
    // Sets the flag before changing state, so a second lethal hit or a contact cannot enter the
    // dead state again.
    if (!std::exchange(_isDead, true))
        _stateMachine->ChangeState(*_deadState);
}

// Ramming costs the enemy its life, so it deals its damage once.
void EnemyController::OnContact(Collider &other)
{
    if (_isDead || other.GetNode().Layer() != layers::player)
        return;
    if (config->explosionVFX)
        config->explosionVFX.Instantiate(other.ClosestPoint(GetNode().Position()), Euler(-90, 0, 0));
    DealContactDamage(_stats.damage);
    Die();
}

void EnemyController::DealContactDamage(int amount)
{
    if (auto *ship = playerShip ? playerShip->Get<PlayerShipController>() : nullptr)
        ship->TakeDamage(amount);
}

// Takes the ship's height for the query, so an enemy's own height does not affect the aim. Without
// a ship it returns the enemy's own position.
Vec3 EnemyController::GetPlayerAimPoint() const
{
    const Vec3 position = GetNode().Position();
    if (!playerShip)
        return position;
    const auto *ship = playerShip->Get<PlayerShipController>();
    return ship ? ship->GetClosestAimPointXZ({position.x, playerShip->Position().y, position.z})
                : playerShip->Position();
}

float EnemyController::DistanceToPlayer() const
{
    // Checks for the ship itself, as the aim point would otherwise give a distance of 0 and put a
    // missing ship in range.
    return playerShip ? Length(Flat(GetPlayerAimPoint() - GetNode().Position()))
                      : std::numeric_limits<float>::max();
}

std::optional<Quat> EnemyController::HeadingTo(Vec3 point) const
{
    // Compared with a squared length, so it means 0.01 units; nearer than that there is no usable
    // direction.
    constexpr float onTopOfIt = 1e-4f;
    const Vec3 way = Flat(point - GetNode().Position());
    return SqrLength(way) > onTopOfIt ? std::optional(LookAlong(way)) : std::nullopt;
}

// Only asks; the cooldown runs from the separate call to StartCooldown. The tolerance lets a shot
// through when rounding puts the clock just short of the time.
bool EnemyController::CanFire() const
{
    return Clock::Now() + Clock::tolerance >= _nextFireTime;
}

void EnemyController::StartCooldown()
{
    _nextFireTime = Clock::Now() + _stats.attackCooldown;
}

float EnemyController::HalfLength() const
{
    // Needs a collider. FitBody ensures one for boats, while a flying enemy must bring its own.
    const Volume shape = GetNode().Get<Collider>()->WorldVolume();
    return std::max(shape.halfCore.x, shape.halfCore.z) + shape.radius;
}

void EnemyController::TurnToward(Quat heading, float degreesPerSecond)
{
    Node &node = GetNode();
    node.SetRotation(RotateTowards(node.Rotation(), heading, degreesPerSecond * Clock::FrameTime()));
}

void EnemyController::FlyForward()
{
    GetNode().Translate(GetNode().Forward() * MoveSpeed() * Clock::FrameTime());
}

void EnemyController::OnPhysicsStep()
{
    if (_isDead || !_rb)
        return;
    _helm->Step(*_rb);
}

void EnemyController::ApplyKnockback(Vec3 sourcePos, float strength)
{
    const Vec3 away = Flat(GetNode().Position() - sourcePos);
    // A source on the same spot gives no direction, so the enemy is pushed backwards;
    // ApplyKnockbackDir falls back to forwards.
    Push(SqrLength(away) < negligibleSqrLength ? -GetNode().Forward() : away, strength);
}

void EnemyController::ApplyKnockbackDir(Vec3 dirWorld, float strength)
{
    Push(SqrLength(Flat(dirWorld)) < negligibleSqrLength ? GetNode().Forward() : Flat(dirWorld), strength);
}

void EnemyController::Push(Vec3 direction, float strength)
{
    constexpr float fastestDrift = 1.8f;
    constexpr float joltSeconds = 0.12f;
    if (_isDead)
        return;
    const Vec3 push = Normalized(direction) * strength;
    if (_rb)
    {
        const Vec3 velocity = _rb->Velocity() + push;
        // Caps the flat speed but keeps its direction, so repeated hits cannot fling a boat away:
        // at a move speed of 2, a drift of 5 is cut to 3.6. Vertical speed is untouched.
        const Vec3 flat = MoveTowards(Vec3(0), Flat(velocity), MoveSpeed() * fastestDrift);
        _rb->SetVelocity({flat.x, velocity.y, flat.z});
        return;
    }
    // Without a body the push becomes a short slide, 0.6 units for a strength of 5. Running tweens
    // are ended first, as two would fight over the position.
    tween::KillAll(GetNode());
    tween::Move(GetNode(), GetNode().Position() + push * joltSeconds, joltSeconds);
}

// Trail and wave effect exclude each other, and either may be absent.
void EnemyController::SwitchTrailShader(bool isTrailActive)
{
    if (trailRenderer)
        trailRenderer->GetNode().SetActive(isTrailActive);
    if (waveShader)
        waveShader->SetActive(!isTrailActive);
}
} // namespace gw
