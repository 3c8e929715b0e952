/*
 * Components enrol when they wake and leave the list only once their Ref is empty, so one that is
 * switched off keeps its place in the order.
 */
#include "engine/motion/Animated.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"

namespace gw
{
void Animated::OnWake()
{
    Animations::Current()._members.emplace_back(this);
}

void Animations::Advance()
{
    std::erase_if(_members, [](const Ref<Animated> &member) { return !member; });
    const float seconds = Clock::FrameTime();
    // By index: advancing one may wake others.
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (Animated *member = _members[i].Get(); member && member->IsLive())
            Guarded([&] { member->Advance(seconds); });
}
} // namespace gw
