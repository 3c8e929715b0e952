/*
 * Dresses the player's ship for the current world and carries its hull, shield and grid cells
 * through a run. Init must come first, since the damage and shield code works on the visual and
 * stats that it sets. Damage runs through the shield to the hull and, when that is used up, to
 * Die, which announces the sinking and switches to the losing phase. Every frame the hull's cells
 * on the navigation grid are taken anew.
 */
#include "game/ship/PlayerShipController.h"

#include "engine/physics/Collider.h"
#include "game/bag/BSManager.h"
#include "game/config/PlayerShipConfig.h"
#include "game/config/WorldConfig.h"
#include "game/feedback/HapticsManager.h"
#include "game/feedback/HitFlash.h"
#include "game/feedback/SoundManager.h"
#include "game/hud/GameUIManager.h"
#include "game/navigation/GridManager.h"
#include "game/progress/ShipManager.h"
#include "game/run/EndPhases.h"
#include "game/run/GameManager.h"
#include "game/run/PhaseActions.h"
#include "game/run/WorldManager.h"
#include "game/ship/ShipVisual.h"

namespace gw
{
namespace
{
float BerthZ(ShipType type)
{
    switch (type)
    {
    case ShipType::Type2:
        return -21.27f;
    case ShipType::Type3:
        return -21.38f;
    default:
        return -21.34f;
    }
}
} // namespace

void PlayerShipController::Init()
{
    const PlayerShipConfig &config = *WorldManager::Instance()->CurrentWorld().playerShipConfig;
    const Vec3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, BerthZ(config.shipType)});
    // The same type keeps its hull, shield and bag; only the berth has been set again.
    if (currentShipType && currentShipType->shipType == config.shipType)
        return;

    if (Node *oldVisual = VisualRoot())
        oldVisual->Destroy();
    Node &visual = config.shipVisualPrefab.Instantiate(&GetNode());
    visual.SetLocalPosition(Vec3(0));
    ShipVisual = visual.Get<gw::ShipVisual>();
    ShipVisual->Init();
    // The bag needs the new picture's node before its grid is prepared, as the old node went with
    // the old picture.
    ShipVisual->SetGridContainer();
    BSManager::Instance()->PrepareGridForCurrentWorld();

    currentShipType = ShipManager::Instance()->GetShipData(config.shipType);
    Health = float(currentShipType->stats.MaxHP);
    _isSunk = false;
    currentShield = currentShipType->stats.ShieldAmount;
}

void PlayerShipController::OnStart()
{
    UpdateGridOccupancy();
}

void PlayerShipController::OnUpdate()
{
    UpdateGridOccupancy();
}

void PlayerShipController::OnDestroy()
{
    // At teardown the grid manager may be gone before the ship.
    if (const Ref<GridManager> navigation = GridManager::Instance())
        navigation->Release(_lastOccupiedCells);
}

void PlayerShipController::TakeDamage(int amount)
{
    ShipVisual->HitFlash->Flash();
    SoundManager::Play("BaseHit", 0.2f, 0.1f);
    HapticsManager::PlayHaptic();

    GameUIManager &hud = *GameUIManager::Instance();
    if (currentShield > 0)
    {
        // A hit of 50 on a shield of 30 leaves 20 for the hull; a hit of 30 goes no further than
        // the shield.
        const int absorbed = std::min(amount, currentShield);
        currentShield -= absorbed;
        hud.UpdateShieldBar(float(currentShield));
        if (absorbed == amount)
            return;
        amount -= absorbed;
    }
    Health -= float(amount);
    hud.UpdateHealthBar(Health);
    if (Health <= 0)
        Die();
}

void PlayerShipController::Die()
{
    // Set before the event, so a listener that deals more damage cannot sink the ship twice.
    if (std::exchange(_isSunk, true))
        return;
    OnPlayerShipDie.Raise();
    GameManager::Instance()->SwitchPhase<LosePhase>();
}

void PlayerShipController::ResetShieldAtWaveEnd()
{
    // Init starts the shield at ShieldAmount, whereas the end of a wave sets it to ShieldCapacity.
    currentShield = ShipManager::Instance()->GetShipData(currentShipType->shipType)->stats.ShieldCapacity;
    GameUIManager::Instance()->UpdateShieldBar(float(currentShield));
}

void PlayerShipController::SetCurrentTotalPower(int power)
{
    // The new value is stored before the text is refreshed, and an unchanged one refreshes
    // nothing.
    if (std::exchange(_currentTotalPower, power) != power)
        PhaseActions::UpdateCurrentDamageText();
}

Node *PlayerShipController::VisualRoot() const
{
    return ShipVisual ? &ShipVisual->GetNode() : nullptr;
}

Collider *PlayerShipController::Hull() const
{
    return ShipVisual ? VisualRoot()->Get<Collider>() : nullptr;
}

Vec3 PlayerShipController::GetClosestAimPointXZ(Vec3 fromWorld) const
{
    const Vec3 position = GetNode().Position();
    const Collider *hull = Hull();
    if (!hull)
        return position;
    const Vec3 closest = hull->ClosestPoint(fromWorld);
    // The ship's own height replaces that of the collider's point.
    return {closest.x, position.y, closest.z};
}

void PlayerShipController::UpdateGridOccupancy()
{
    GridManager &navigation = *GridManager::Instance();
    // The hull sits on the visual, which may sway or be replaced, so its old cells are given back
    // first.
    navigation.Release(_lastOccupiedCells);
    if (const Collider *hull = Hull())
    {
        const Bounds bounds = hull->WorldBounds();
        const auto &grid = navigation.Grid();
        navigation.Occupy({grid.GetXZ(bounds.min), grid.GetXZ(bounds.max)}, _lastOccupiedCells);
    }
}

void PlayerShipController::StartSeaIdleMotion()
{
    constexpr float sway = 0.18f;
    constexpr float beat = 1.1f;
    const Vec3 roll{0, 2.5f, 0};
    Node *visual = VisualRoot();
    if (!visual)
        return;
    // StopSeaIdleMotion returns the visual to this pose.
    _visBaseLocalPos = visual->LocalPosition();
    _visBaseLocalEuler = EulerAngles(visual->LocalRotation());
    _seaSwayTw.Kill();
    _seaRollTw.Kill();

    // Out and back takes 2.2 seconds, to one side of the base only.
    _seaSwayTw = tween::LocalMoveX(*visual, _visBaseLocalPos.x + sway, beat)
                     .Eased(Ease::InOutSine)
                     .Looped(forever, Loop::Yoyo);
    // One round takes 1.1 + 2.2 + 2.2 = 5.5 seconds and ends at the base rotation, so the loop has
    // no jump.
    _seaRollTw =
        Sequence()
            .Append(tween::LocalRotate(*visual, _visBaseLocalEuler + roll, beat).Eased(Ease::InOutSine))
            .Append(tween::LocalRotate(*visual, _visBaseLocalEuler - roll, 2 * beat).Eased(Ease::InOutSine))
            .Append(tween::LocalRotate(*visual, _visBaseLocalEuler, 2 * beat).Eased(Ease::InOutSine))
            .Looped(forever);
}

void PlayerShipController::StopSeaIdleMotion()
{
    // Killed first, or the tweens would move the visual off its base pose again.
    std::exchange(_seaSwayTw, {}).Kill();
    std::exchange(_seaRollTw, {}).Kill();
    if (Node *visual = VisualRoot())
    {
        visual->SetLocalPosition(_visBaseLocalPos);
        visual->SetLocalRotation(Euler(_visBaseLocalEuler));
    }
}
} // namespace gw
