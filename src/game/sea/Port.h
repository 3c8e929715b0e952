#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// The harbour of one seaport visit. It comes up to the ship, lies still while the player packs the bag, and
// drifts away with the battle.
class Port final : public Component
{
public:
    float approachDistance = 13;
    // On its way in, it moves this much faster than the sea, as a share of the sea's speed.
    float seaportExtraPull = 0.5f;

    // The port that was enabled last, while it still is.
    static Ref<Port> Active() { return _active; }
    static void SetActive(Ref<Port> port) { _active = port; }

    bool Arrived() const { return _arrived; }
    void SetArrived(bool arrived) { _arrived = arrived; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Approach(const Node &ship);

    static inline Ref<Port> _active;

    bool _arrived = false;
};
} // namespace gw
