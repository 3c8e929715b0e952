/*
 * Eases the foam in and out with the sea's strip, and switches the spray with the battle phase.
 */
#include "game/ship/BowWave.h"

#include "engine/core/Clock.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteView.h"
#include "game/run/GameManager.h"
#include "game/sea/CubicPattern.h"

namespace gw
{
void BowWave::OnUpdate()
{
    // A full change between rest and way takes 0.625 seconds.
    constexpr float changePerSecond = 1.6f;
    _strength =
        MoveTowards(_strength, CubicPattern::ShouldScroll() ? 1 : 0, changePerSecond * Clock::FrameTime());

    const float surge = float(std::sin(Clock::Now() * 5));
    foam->SetEnabled(_strength > 0);
    // The surge moves the foam between 80 and 100 percent of its strength.
    foam->SetAlpha(_strength * (0.9f + 0.1f * surge));
    foam->GetNode().SetLocalScale({Lerp(0.85f, 1.02f, _strength) + 0.02f * surge, 1, 1});

    // Only the battle's speed throws spray.
    const bool isFast = GameManager::Instance()->CurrentPhaseType() == PhaseType::Battle;
    // Play and Stop are called only on a change, not every frame.
    if (isFast && !spray->IsEmitting())
        spray->Play();
    else if (!isFast && spray->IsEmitting())
        spray->Stop();
}
} // namespace gw
