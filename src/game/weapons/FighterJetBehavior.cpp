/*
 * Flies a jet along a spline for seven seconds and drops missiles in pairs on the way. Execute
 * puts the visual back on deck, sends it down its path and starts two tweens on it: one for its
 * size, whose end lands the jet and restarts the card, and one that is the clock for the drops.
 * Battle entry must come first, because it records the deck position and readies the follower.
 */
#include "game/weapons/FighterJetBehavior.h"

#include "engine/motion/SplineFollower.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/config/ItemConfig.h"
#include "game/weapons/DamageRoll.h"
#include "game/weapons/ItemController.h"
#include "game/weapons/ItemProjectile.h"

namespace gw
{
namespace
{
constexpr float travelDuration = 7;
constexpr float climbTime = 1.26f;
constexpr float descentTime = 0.7f;
constexpr float descentStart = travelDuration - descentTime;
constexpr float cruiseScale = 1.8f;
constexpr float dropInterval = 1;
const Vec3 wingOffset{0.6f, 0, 0.6f};

constexpr float missileScale = 1.5f;
constexpr float missileAoe = 3;
constexpr float missileInitSpeed = 3;
constexpr float missileMaxSpeed = 22;
constexpr float missileAccel = 40;
constexpr float missileTurnDeg = 360;
constexpr float missileSeekDelay = 0.4f;
constexpr float missileSeekRange = 20;
} // namespace

void FighterJetBehavior::OnEnterBattle(ItemController &item)
{
    FlyerBehavior::OnEnterBattle(item);
    PrepareFollower(item, travelDuration).ease = Ease::Linear;
}

// Both tweens of a flight belong to the visual, so returning to the deck ends them.
void FighterJetBehavior::Execute(ItemController &item)
{
    Sound{"JetAir", 0.2f}.Play();
    // Must come before the rest: it kills the visual's tweens, so any later it would end the new
    // flight at once.
    ReturnToDeck(item);
    FlyPath(item, _launchIndex++);
    StartFlight(item);
    StartDropClock(item);
}

void FighterJetBehavior::StartFlight(ItemController &item)
{
    Node &visual = *item.ItemVisual;
    // The parts add up to the follower's duration: 1.26 + (6.3 - 1.26) + 0.7 = 7 seconds.
    Sequence()
        .Append(tween::Scale(visual, cruiseScale, climbTime).Eased(Ease::OutSine))
        .AppendInterval(descentStart - climbTime)
        .Append(tween::Scale(visual, 1.0f, descentTime).Eased(Ease::InSine))
        .OnComplete([this, &item, keptAlive = shared_from_this()] {
            // keptAlive holds this behaviour until the landing, since the controller may replace
            // it in the meantime.
            ReturnToDeck(item);
            RestartCard(item);
        });
}

// The clock eases out, so the drops come thickest on the way out.
void FighterJetBehavior::StartDropClock(ItemController &item)
{
    tween::Make(*item.ItemVisual, travelDuration, [&item]() -> tween::Show {
        return [&item, lastStep = -1](float progress) mutable {
            const float time = progress * travelDuration;
            const int step = static_cast<int>(time / dropInterval);
            // The exchange comes last, so lastStep changes only inside the window. The first pair
            // drops at 1.26 as step 1 and the others at steps 2 to 6, six pairs in all; a step
            // that falls wholly between two frames gives no pair.
            if (time >= climbTime && time <= descentStart && std::exchange(lastStep, step) != step)
                SpawnProjectilePair(item.ItemVisual->Position(), item);
        };
    });
}

void FighterJetBehavior::SpawnProjectilePair(Vec3 dropPos, ItemController &item)
{
    if (!item.IsFighting())
        return;
    SpawnOne(dropPos + wingOffset, item);
    SpawnOne(dropPos - wingOffset, item);
    Sound{"JetAttack", 0.1f}.Play();
}

void FighterJetBehavior::SpawnOne(Vec3 position, ItemController &item)
{
    if (!item.Config().projectilePrefab)
        return;
    ItemProjectile &missile = CreateProjectile(item, position, item.ItemVisual->Rotation());
    missile.GetNode().SetLocalScale(missileScale);
    missile.turnRateDeg = missileTurnDeg;
    missile.speed = missileInitSpeed;
    missile.maxSpeed = missileMaxSpeed;
    missile.acceleration = missileAccel;
    missile.idleSeekDelay = missileSeekDelay;
    missile.seekRange = missileSeekRange;
    // Rolled for each missile, so one of a pair may be critical and the other not.
    const DamageRoll roll = DamageRoll::Of(item.Stats());
    missile.Initialize(nullptr, item.Config().projectileSprite, roll.damage, std::nullopt, item.AOEParticles,
                       missileAoe, roll.isCritical);
}
} // namespace gw
