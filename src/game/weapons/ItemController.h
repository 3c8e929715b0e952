#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

namespace gw
{
class Animator;
class EnemyController;
class IItemBehavior;
class ItemCard;
class ParticleEmitter;
class Spline;
class SplineFollower;
class SpriteView;
struct ItemConfig;
struct UnitStats;

enum class ItemState
{
    Idle,
    Attack
};

// The battle side of a bag item. In port it holds the item's level, looks and badge. In battle its card is
// its clock: whenever the card is full it lets its behaviour act, and keeps trying until that has really
// happened.
class ItemController final : public Component
{
public:
    // The highest merge level, and the only one with a badge.
    static constexpr int maxLevel = 3;

    // Binds the configuration and a new behaviour. In port there is no card.
    void Init(const ItemConfig &config, Ref<gw::ItemCard> card = nullptr);
    // Replaces the level visual by that of `currentLevel` and finds its muzzles and moving parts.
    void ShowLevelVisual();
    void EnterBattle();
    void ExitBattle();
    void HandleCooldownFinished();
    bool IsTargetInRange(Ref<EnemyController> enemy) const;

    void OpenInfoPanel();
    void PlayMergeParticle(int level);
    void AnimateMaxIcon(bool willItOpen);

    // Only after Init.
    const ItemConfig &Config() const { return *_config; }
    // The saved stats of this kind of item at its level, with every upgrade bought.
    const UnitStats &Stats() const;
    ItemState State() const { return _state; }
    void SetState(ItemState state) { _state = state; }
    Ref<EnemyController> Target() const { return _target; }
    void SetTarget(Ref<EnemyController> target) { _target = target; }
    bool AttackCommitted() const { return _attackCommitted; }
    void SetAttackCommitted(bool committed) { _attackCommitted = committed; }
    void MarkAttackCommitted() { _attackCommitted = true; }
    bool IsAttackPending() const { return _pendingAttack; }
    // In battle and with the ship afloat: only then does the unit act, and does an attack under way land.
    bool IsFighting() const;

    // Set by the item's template.
    Ref<Node> ItemVisual;
    Ref<SpriteView> ItemGridBG;
    Ref<Node> levelMaxIcon;
    Ref<Spline> splineContainerRight;
    Ref<Spline> splineContainerLeft;
    Template AOEParticles;
    Vec3 gridOffset{0};

    // Set by the bag, which keeps the level equal to that of the item's record.
    int currentLevel = 0;
    Ref<SplineFollower> splineAnimate;

    // The parts of the level visual.
    std::vector<Ref<Node>> BulletSpawnTransforms;
    Ref<Node> RotateAbleBodies;
    Ref<gw::Animator> Animator;
    std::vector<Ref<ParticleEmitter>> battleParticles;

    Ref<gw::ItemCard> ItemCard;

private:
    void OnUpdate() override;
    bool IsSupport() const;
    bool IsSupportNeeded() const;
    bool KeepOrReplaceTarget();
    bool PickTarget();
    void FindWeaponParts(Node &visual);
    void FindEffects(Node &visual);

    const ItemConfig *_config = nullptr;
    std::shared_ptr<IItemBehavior> _behavior;
    Template _infoPanelPrefab;
    Ref<EnemyController> _target;
    ItemState _state = ItemState::Idle;
    bool _pendingAttack = false;
    bool _attackCommitted = false;
};
} // namespace gw
