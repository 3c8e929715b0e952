/*
 * Runs a bag item in and out of battle: it builds the visual for the item's level, finds the
 * muzzles, turret and effects in it, and decides when the behaviour may act. The card reports a
 * finished cooldown to HandleCooldownFinished, which executes the behaviour or leaves the attack
 * pending; OnUpdate retries a pending attack once there is a target or a need for support. These
 * steps share the state, the target and the flags _pendingAttack and _attackCommitted.
 */
#include "game/weapons/ItemController.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteView.h"
#include "game/bag/BSGridItem.h"
#include "game/config/ItemConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/feedback/FloatingBase.h"
#include "game/hud/ItemCard.h"
#include "game/hud/ItemInfoPanel.h"
#include "game/progress/UnitManager.h"
#include "game/run/GameManager.h"
#include "game/ship/PlayerShipController.h"
#include "game/weapons/IItemBehavior.h"
#include "game/weapons/ItemBehaviorFactory.h"
#include "game/weapons/TargetingUtility.h"

#include <fmt/format.h>

#include <cctype>

namespace gw
{
namespace
{
constexpr std::string_view turretName = "RotateableBodies";
constexpr std::string_view mainMuzzleName = "BulletSpawnTransform";

bool IsMuzzle(const Node &node)
{
    // The name is cut to the prefix's length and compared in lower case, so BulletSpawn2 matches
    // and Bullet does not. The letter is unsigned because tolower is undefined for most negative
    // values.
    constexpr std::string_view prefix = "bulletspawn";
    return std::ranges::equal(std::string_view(node.Name()).substr(0, prefix.size()), prefix, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

bool Flies(ItemType type)
{
    return type == ItemType::FighterJet || type == ItemType::Drone || type == ItemType::Helicopter;
}
} // namespace

void ItemController::Init(const ItemConfig &config, Ref<gw::ItemCard> card)
{
    // Just the address is kept, so the config must outlive this item.
    _config = &config;
    _behavior = ItemBehaviorFactory::Create(config);
    ItemCard = card;
    _infoPanelPrefab = config.ItemInfoPanelPrefab;
    if (card)
        card->OnCooldownFinished.Subscribe(*this, &ItemController::HandleCooldownFinished);
    _state = ItemState::Idle;

    if (GetNode().Get<BSGridItem>()->State->CellIndices.empty())
        GetNode().SetLocalPosition(gridOffset);
    Animator = GetNode().GetInChildren<gw::Animator>();
}

const UnitStats &ItemController::Stats() const
{
    return UnitManager::StatsOf(*_config, currentLevel);
}

void ItemController::ShowLevelVisual()
{
    if (ItemVisual->ChildCount() > 0)
    {
        Node &oldVisual = ItemVisual->Child(0);
        oldVisual.SetActive(false);
        oldVisual.Destroy();
    }
    Node &visual =
        _config->LevelPrefabs.at(static_cast<std::size_t>(currentLevel)).Instantiate(ItemVisual.Get());
    // The next call looks for the visual to replace at Child(0), and the helicopter looks there
    // for its airframe, so the new one must come first.
    visual.SetSiblingIndex(0);
    FindWeaponParts(visual);
    FindEffects(visual);
}

void ItemController::FindWeaponParts(Node &visual)
{
    BulletSpawnTransforms.clear();
    visual.Visit(
        [this](Node &part) {
            if (IsMuzzle(part))
                BulletSpawnTransforms.push_back(part);
        },
        Search::All);

    // The turret may be missing. The cannon then turns its whole visual and the machine gun gets
    // null, but the big cannon and the laser go straight on to its child and need it in their
    // prefabs.
    Node *turret = visual.FindChild(turretName);
    switch (_config->type)
    {
    case ItemType::Cannon:
        RotateAbleBodies = turret ? turret : ItemVisual;
        break;
    case ItemType::MachineGun:
        RotateAbleBodies = turret;
        break;
    case ItemType::BigCannon:
    case ItemType::Laser:
        RotateAbleBodies = turret;
        // Puts the named main muzzle in first place, whatever order the visit gave; at throws if
        // no muzzle was found.
        BulletSpawnTransforms.at(0) = RotateAbleBodies->Child(0).FindChild(mainMuzzleName);
        break;
    case ItemType::Helicopter:
        BulletSpawnTransforms.at(0) = visual.FindChild(mainMuzzleName);
        break;
    default:
        break;
    }
}

// On deck a flyer keeps still; everything else is alive in port too.
void ItemController::FindEffects(Node &visual)
{
    const bool still = Flies(_config->type);
    battleParticles.clear();
    for (ParticleEmitter *particles : visual.GetAllInChildren<ParticleEmitter>())
    {
        battleParticles.push_back(particles);
        if (still)
            particles->Stop();
        else
            particles->Play();
    }

    Animator = visual.GetInChildren<gw::Animator>();
    if (Animator && !battleParticles.empty())
        Animator->SetEnabled(!still);
}

void ItemController::EnterBattle()
{
    if (!_behavior)
        return;

    // Set before the behaviour and the card start, because IsFighting reads it and a cooldown that
    // ends outside a battle is dropped.
    _state = ItemState::Attack;
    _attackCommitted = false;
    for (ParticleEmitter *particles : GetNode().GetAllInChildren<ParticleEmitter>())
        particles->Play();
    _behavior->OnEnterBattle(*this);
    // Starts last, so that the behaviour has set itself up before a cooldown can ask it to act.
    if (ItemCard)
        ItemCard->StartReloadLoop();
}

void ItemController::ExitBattle()
{
    _state = ItemState::Idle;
    _attackCommitted = false;
    for (ParticleEmitter *particles : GetNode().GetAllInChildren<ParticleEmitter>())
        particles->Stop();
    if (ItemCard)
        ItemCard->StopReloadLoop();
    if (_behavior)
        _behavior->OnExitBattle(*this);
}

bool ItemController::IsFighting() const
{
    return _state == ItemState::Attack && !GameManager::Instance()->PlayerShip->IsSunk();
}

void ItemController::HandleCooldownFinished()
{
    if (!IsFighting())
        return;

    // A weapon without a target to keep or replace waits as pending; support items skip the
    // search.
    _pendingAttack = !_behavior || !(IsSupport() || KeepOrReplaceTarget());
    if (_pendingAttack)
        return;

    // Cleared first, or the mark of an earlier attack would pass for this one.
    _attackCommitted = false;
    _behavior->Execute(*this);
    if (_behavior->RestartsCardItself())
        return;
    if (!_attackCommitted)
        _pendingAttack = true;
    else if (ItemCard)
        ItemCard->ResetAndRestartFill();
}

void ItemController::OnUpdate()
{
    if (_pendingAttack && IsFighting() && (IsSupport() ? IsSupportNeeded() : PickTarget()))
        HandleCooldownFinished();
}

bool ItemController::IsSupport() const
{
    return _config->category == ItemCategory::Support;
}

bool ItemController::IsSupportNeeded() const
{
    const PlayerShipController &ship = *GameManager::Instance()->PlayerShip;
    const ShipStats &limits = ship.currentShipType->stats;
    if (_config->supportType == ItemSupportType::ShieldAura)
        return ship.currentShield < limits.ShieldCapacity;
    if (_config->supportType == ItemSupportType::HPRepair)
        return ship.Health < static_cast<float>(limits.MaxHP);
    return true;
}

bool ItemController::KeepOrReplaceTarget()
{
    // An empty target gives false without a search. The attack then turns pending, and OnUpdate
    // does the search through PickTarget.
    return _target && (IsTargetInRange(_target) || PickTarget());
}

bool ItemController::PickTarget()
{
    _target = TargetingUtility::GetClosestEnemyVisible(GetNode().Position(), Stats().Range);
    return static_cast<bool>(_target);
}

bool ItemController::IsTargetInRange(Ref<EnemyController> enemy) const
{
    // Height is left out of the distance, and an enemy exactly at Range still counts.
    return enemy && !enemy->IsDead() &&
           Length(Flat(enemy->GetNode().Position() - GetNode().Position())) <= Stats().Range;
}

void ItemController::OpenInfoPanel()
{
    // Above the plate by a row of cells and a little more, so that the cells around where the item would drop
    // stay in sight.
    constexpr float gap = 2.1f;
    // A reference to the game's one panel slot, so the assignment below makes the new panel the
    // one that the next call closes.
    Ref<ItemInfoPanel> &openPanel = GameManager::Instance()->ItemInfoPanel;
    if (openPanel)
        openPanel->CloseInfoPanel();

    // The plate's top goes from the plate's space to the world and then into this node's. For an
    // unscaled plate 2 high and centred on the node the top is at 1, which puts the panel at 3.1.
    const Vec3 plateTop = ItemGridBG->GetNode().ToWorld({0, ItemGridBG->GetSprite().WorldSize().y / 2, 0});
    Node &panel = _infoPanelPrefab.Instantiate(&GetNode());
    panel.SetLocalPosition(GetNode().ToLocal(plateTop) + Vec3(0, gap, 0));
    panel.SetLocalRotation(noRotation);
    openPanel = panel.Get<ItemInfoPanel>();
    openPanel->Init(*_config, *this);
}

void ItemController::PlayMergeParticle(int level)
{
    const Vec3 position = GetNode().Position();
    _config->mergeParticles.at(static_cast<std::size_t>(level)).Instantiate(position, Euler(90, 0, 0));
    // Levels count from 0, so level 0 reads LEVEL 1.
    const std::string text = level == maxLevel ? "LEVEL MAX" : fmt::format("LEVEL {0}", level + 1);
    FloatingBase::Show(position, text, {.zOffset = 0.5f, .overrideFontSize = 0.5f, .durationOverride = 0.6f});

    if (level == maxLevel)
    {
        levelMaxIcon->SetActive(true);
        AnimateMaxIcon(true);
        tween::ScaleFromTo(*levelMaxIcon, 0, levelMaxIcon->LocalScale().x, 0.2f);
    }
}

void ItemController::AnimateMaxIcon(bool willItOpen)
{
    constexpr float overshoot = 0.55f;
    constexpr float openScale = 0.4f;
    Node &badge = *levelMaxIcon;
    // Opening and closing both drive the scale, so an earlier run has to end first. Opening peaks
    // at 0.55 and settles at 0.4 after 0.25 seconds.
    tween::KillAll(badge);
    if (willItOpen)
        Sequence()
            .Append(tween::Scale(badge, overshoot, 0.15f))
            .Append(tween::Scale(badge, openScale, 0.1f).Eased(Ease::InQuad));
    else
        Sequence()
            .Append(tween::Scale(badge, overshoot, 0.1f))
            .Append(tween::Scale(badge, 0, 0.2f).Eased(Ease::InBack));
}
} // namespace gw
