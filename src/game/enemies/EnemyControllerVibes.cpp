// How an attacking enemy sways, breathes and flinches before a shot.

#include "engine/scene/Node.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyStateMachine.h"

namespace gw
{
namespace
{
// It gets a little flatter as it spreads.
Vec3 Swelling(float amount)
{
    return Vec3(1, -0.25f, 1) * amount;
}

float HalfOf(float period)
{
    constexpr float shortestPeriod = 0.1f;
    return std::max(period, shortestPeriod) / 2;
}

Tween BackAndForth(const Tween &oneWay)
{
    return oneWay.Eased(Ease::InOutSine).Looped(forever, Loop::Yoyo);
}
} // namespace

void EnemyController::PlayPreFirePulse(float dur, float scaleUp)
{
    constexpr float swellingShare = 0.45f;
    if (!VisualRoot)
        return;
    tween::KillAll(*VisualRoot);
    VisualRoot->SetLocalScale(_visBaseScale);
    Sequence()
        .Append(tween::Scale(*VisualRoot, _visBaseScale * (1.0f + Swelling(scaleUp)), dur * swellingShare))
        .Append(tween::Scale(*VisualRoot, _visBaseScale, dur * (1 - swellingShare)).Eased(Ease::InQuad))
        .OnComplete([this] {
            if (_stateMachine->CurrentState() == _attackState.get())
                StartAttackIdleVibes();
        });
}

void EnemyController::StartAttackIdleVibes()
{
    if (!config->attackIdleVibes)
        return;
    _attackWobbleTw.Kill();
    Node &node = GetNode();
    // The wobble adds to whatever scale it finds, so each one begins at rest.
    node.SetLocalScale(_vibeStartScale);
    // A sway goes on through the shots. One cut short by each would carry the enemy off, bit by bit.
    if (const float sway = config->attackSwayAmplitude; sway > 0 && !_attackSwayTw.IsAlive())
        _attackSwayTw =
            BackAndForth(tween::LocalMoveBy(node, axis::right * sway, HalfOf(config->attackSwayPeriod)));
    if (const float wobble = config->attackWobbleScale; wobble > 0)
        _attackWobbleTw = BackAndForth(
            tween::ScaleBy(node, _vibeStartScale * Swelling(wobble), HalfOf(config->attackWobblePeriod)));
}

void EnemyController::StopAttackIdleVibes()
{
    constexpr float settleSeconds = 0.05f;
    tween::KillAll(GetNode());
    // In the wobble's place, so that the next one ends it.
    _attackWobbleTw = tween::Scale(GetNode(), _vibeStartScale, settleSeconds);
    if (!VisualRoot)
        return;
    VisualRoot->SetLocalPosition(_visBaseLocalPos);
    VisualRoot->SetLocalScale(_visBaseScale);
}
} // namespace gw
