#pragma once

#include "engine/scene/Node.h"

namespace Ostrel
{
// Runs a vendor's callbacks with the next frame's updates. It outlives scenes.
class Dispatcher final : public gw::Component
{
public:
    // Before the first scene loads.
    static void Create()
    {
        gw::Node &node = gw::Node::Create("Dispatcher");
        node.KeepAcrossLoads();
        node.Add<Dispatcher>();
    }

    void Enqueue(std::function<void()> action) { _queue.push_back(std::move(action)); }

private:
    void OnUpdate() override
    {
        for (const auto &action : std::exchange(_queue, {}))
            action();
    }

    std::vector<std::function<void()>> _queue;
};
} // namespace Ostrel
