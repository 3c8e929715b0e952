#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace gw
{
// Keeps items that are costly to make for their next use. An Item is a cheap handle, such as a Ref, that
// tests false when what it names has gone; such an item is never handed out.
template <class Item>
class ObjectPool
{
public:
    struct Hooks
    {
        std::function<Item()> create;
        std::function<void(Item)> take;
        std::function<void(Item)> release;
        std::function<void(Item)> destroy;
    };

    // Nothing is made in advance: the capacity only reserves room.
    ObjectPool(Hooks hooks, bool checksReleases, int capacity, int maxIdle)
        : _hooks(std::move(hooks)), _checksReleases(checksReleases), _maxIdle(maxIdle)
    {
        if (maxIdle <= 0)
            throw std::invalid_argument("a pool must have room for at least one item");
        _idle.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    }

    Item Get()
    {
        const Item item = IdleOrNew();
        _hooks.take(item);
        return item;
    }

    void Release(Item item)
    {
        if (_checksReleases && std::find(_idle.begin(), _idle.end(), item) != _idle.end())
            throw std::logic_error("released an item that is already in its pool");
        _hooks.release(item);
        if (IdleCount() < _maxIdle)
            _idle.push_back(item);
        else
            _hooks.destroy(item);
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }

private:
    Item IdleOrNew()
    {
        while (!_idle.empty())
        {
            const Item item = _idle.back();
            _idle.pop_back();
            if (item)
                return item;
        }
        return _hooks.create();
    }

    Hooks _hooks;
    bool _checksReleases;
    int _maxIdle;
    std::vector<Item> _idle;
};
} // namespace gw
