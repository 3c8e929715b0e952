#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// Lives in the main menu and hands over whatever prize is owed: the coins fly into the meta gold, and after a
// victory the strip moves on to the next world and unlocks it. The menu takes no taps meanwhile. A menu that
// does not stay settles the rest as it goes.
class PrizeCeremony final : public Component
{
public:
    // After the menu's own components, which it directs.
    int ExecutionOrder() const override { return 100; }

private:
    void OnWake() override;
    void OnDestroy() override;
};
} // namespace gw
