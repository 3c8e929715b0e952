/*
 * Turns a config record into a strategy object, and gives the strategies their common way to fire.
 * ReadAttackStrategy looks the type name up in a table, makes the object and has it read its own
 * fields. A shot goes from FireWhenReady through FireVolley to LaunchBullet, and a strategy may
 * join that path further down to keep its own timing.
 */
#include "game/enemies/strategies/AttackStrategySO.h"

#include "engine/assets/DataValue.h"
#include "engine/scene/Node.h"
#include "game/config/RecordReader.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/strategies/AircraftStrategies.h"
#include "game/enemies/strategies/BoatStrategies.h"

namespace gw
{
namespace
{
template <class Strategy>
std::shared_ptr<AttackStrategySO> Make()
{
    return std::make_shared<Strategy>();
}

// A strategy without a row here cannot be named in a config, and the name must match exactly.
constexpr std::pair<std::string_view, std::shared_ptr<AttackStrategySO> (*)()> strategyTypes[] = {
    {"LightBoatStrategySO", Make<LightBoatStrategySO>},
    {"HeavyCruiserStrategySO", Make<HeavyCruiserStrategySO>},
    {"TorpedoBoatStrategySO", Make<TorpedoBoatStrategySO>},
    {"SuicideBoatStrategySO", Make<SuicideBoatStrategySO>},
    {"CarrierBoatStrategySO", Make<CarrierBoatStrategySO>},
    {"DroneStrategySO", Make<DroneStrategySO>},
    {"RicochetDroneStrategySO", Make<RicochetDroneStrategySO>},
    {"FighterJetStrategySO", Make<FighterJetStrategySO>},
    {"BomberPlaneStrategySO", Make<BomberPlaneStrategySO>},
};
} // namespace

std::shared_ptr<AttackStrategySO> ReadAttackStrategy(RecordReader &reader)
{
    std::string type;
    reader.Field("type", type);
    for (const auto &[name, make] : strategyTypes)
        if (name == type)
        {
            auto strategy = make();
            strategy->Read(reader);
            return strategy;
        }
    reader.Fail("type", "there is no strategy named " + DataValue::Quoted(type));
    return nullptr;
}

void AttackStrategySO::FireWhenReady(EnemyController &enemy)
{
    if (!enemy.CanFire())
        return;
    // The volley does not wait for the pulse: both start in the same frame.
    enemy.PlayPreFirePulse(pulseSeconds, lightPulse);
    FireVolley(enemy, enemy.GetPlayerAimPoint());
    enemy.StartCooldown();
}

void AttackStrategySO::FireVolley(const EnemyController &enemy, Vec3 aim)
{
    // The guns share one aim point, and an enemy without guns launches nothing.
    for (const Ref<Node> &gun : enemy.Guns)
        LaunchBullet(enemy.Stats().bulletPrefab.Instantiate(gun->Position()), enemy, aim,
                     enemy.Stats().projectileSpeed);
}

void AttackStrategySO::LaunchBullet(Node &shot, const EnemyController &enemy, Vec3 aim, float speed)
{
    // A shot without an EnemyProjectile is left as it was made. With no fallback course given, a
    // bullet that starts on its aim takes its node's forward.
    if (auto *bullet = shot.Get<EnemyProjectile>())
        bullet->Initialize(aim, enemy.Stats().damage, speed, enemy.Stats().bulletSprite, std::nullopt,
                           enemy.config->bulletHitParticle);
}

void AttackStrategySO::ShowEffect(const Template &effect, const EnemyController &enemy)
{
    if (effect)
        effect.Instantiate(enemy.GetNode().Position());
}
} // namespace gw
