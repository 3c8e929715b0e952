/*
 * Each screen starts a timed routine whenever it is enabled, and the routine plays its emitters in
 * steps.
 */
#include "game/hud/EndScreens.h"

#include "engine/render/ParticleEmitter.h"

namespace gw
{
void VictoryScreen::OnEnable()
{
    Run(PlayParticles());
}

Routine VictoryScreen::PlayParticles()
{
    co_await WaitSeconds(triggerTime);
    particle1->Play();
    particle2->Play();
    co_await WaitSeconds(0.1f);
    particle3->Play();
    particle4->Play();
}

void DefeatScreen::OnEnable()
{
    Run(PlayParticles());
}

// With the default trigger time the bursts come at about 1.16, 1.36 and 1.37 s.
Routine DefeatScreen::PlayParticles()
{
    co_await WaitSeconds(triggerTime);
    particle3->Play();
    co_await WaitSeconds(0.2f);
    particle2->Play();
    co_await WaitSeconds(0.01f);
    particle1->Play();
}
} // namespace gw
