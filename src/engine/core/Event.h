#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace gw
{
// How many subscriptions exist in all, for finding leaks.
inline int subscriptionCount = 0;

// A list of handlers, called in the order they subscribed. A subscription ends with its owner. Handlers may
// change or destroy the event while it is raised: one that was added is first called next time, one removed
// is not called.
template <class... Args>
class Event
{
public:
    void Subscribe(Object &owner, std::function<void(Args...)> handler)
    {
        std::erase_if(_subscriptions, [](const auto &each) { return !each->owner; });
        _subscriptions.push_back(std::make_shared<Subscription>(owner, std::move(handler)));
    }

    template <class T>
    void Subscribe(T &owner, void (T::*method)(Args...))
    {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Ends every subscription of this owner.
    void Unsubscribe(const Object &owner)
    {
        for (auto &each : _subscriptions)
            if (each->owner == &owner)
                each->owner = nullptr;
    }

    void Clear()
    {
        for (auto &each : _subscriptions)
            each->owner = nullptr;
    }

    void Raise(Args... args) const
    {
        const auto subscriptions = _subscriptions;
        for (const auto &each : subscriptions)
            if (each->owner)
                each->handler(args...);
    }

private:
    struct Subscription
    {
        Subscription(Object &by, std::function<void(Args...)> call) : owner(by), handler(std::move(call))
        {
            ++subscriptionCount;
        }
        ~Subscription() { --subscriptionCount; }

        Ref<Object> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};
} // namespace gw
