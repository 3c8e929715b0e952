#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class ParticleEmitter;
class SpriteView;

// The foam and spray of a ship under way. They die down as it comes to rest.
class BowWave final : public Component
{
public:
    Ref<SpriteView> foam;
    // With more emitters below it.
    Ref<ParticleEmitter> spray;

private:
    void OnUpdate() override;

    // From 0 at rest to 1 under way.
    float _strength = 1;
};
} // namespace gw
