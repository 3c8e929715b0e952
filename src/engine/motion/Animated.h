#pragma once

#include "engine/core/System.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gw
{
// A component that moves things in game time, each frame after the tweens, for as long as it is running.
class Animated : public Component
{
protected:
    virtual void Advance(float seconds) = 0;

private:
    friend class Animations;

    void OnWake() final;
};

// Advances every animated component, in the order they woke.
class Animations : public System<Animations>
{
public:
    void Advance();

private:
    friend class Animated;

    std::vector<Ref<Animated>> _members;
};
} // namespace gw
