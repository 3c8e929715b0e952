#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// Something afloat that drifts with the sea, until it is far astern or has left the view.
class MovingEntity final : public Component
{
public:
    float speedMultiplier = 1;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLeftView() override;
};
} // namespace gw
