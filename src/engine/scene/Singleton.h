#pragma once

#include "engine/scene/Node.h"

namespace gw
{
// A component that is reached through T::Instance(). It claims the place in its OnWake, in one of two ways.
template <class T>
class Singleton : public Component
{
public:
    static Ref<T> Instance() { return _instance; }

protected:
    // The first one wins: a later one destroys its node and gets false.
    bool ClaimInstance()
    {
        if (_instance)
        {
            GetNode().Destroy();
            return false;
        }
        TakeOverInstance();
        return true;
    }

    // The newest one wins.
    void TakeOverInstance() { _instance = static_cast<T *>(this); }

private:
    static inline Ref<T> _instance;
};
} // namespace gw
