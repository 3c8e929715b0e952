#pragma once

#include "engine/core/ObjectPool.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <optional>

namespace gw
{
// The base of a component that lends out copies of one template, each reached through its T. Idle copies are
// inactive. A subclass calls InitPool when it wakes, and may extend the four hooks.
template <class T>
class PoolerBase : public Component
{
public:
    using ItemPool = ObjectPool<Ref<T>>;

    void InitPool(Template prefab, int defaultCapacity = 10, int max = 10000, bool collectionChecks = false)
    {
        SetPool(ItemPool({.create = [this] { return Ref<T>(CreateSetup()); },
                          .take = [this](Ref<T> item) { GetSetup(*item); },
                          .release = [this](Ref<T> item) { ReleaseSetup(*item); },
                          .destroy = [this](Ref<T> item) { DestroySetup(*item); }},
                         collectionChecks, defaultCapacity, max));
        _prefab = std::move(prefab);
    }

    ItemPool &Pool()
    {
        if (!_pool)
            throw std::logic_error("You need to call InitPool before using it.");
        return *_pool;
    }
    void SetPool(ItemPool pool) { _pool = std::move(pool); }

    T &Get() { return *Pool().Get(); }
    void Release(T &obj) { Pool().Release(obj); }

protected:
    virtual T &CreateSetup()
    {
        Node &copy = _prefab.Instantiate();
        if (T *item = copy.Get<T>())
            return *item;
        copy.Destroy();
        throw std::logic_error("the template " + _prefab.Name() + " lacks the component that its pool lends");
    }
    virtual void GetSetup(T &obj) { obj.GetNode().SetActive(true); }
    virtual void ReleaseSetup(T &obj) { obj.GetNode().SetActive(false); }
    virtual void DestroySetup(T &obj) { obj.GetNode().Destroy(); }

private:
    Template _prefab;
    std::optional<ItemPool> _pool;
};
} // namespace gw
