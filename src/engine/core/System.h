#pragma once

#include <stdexcept>

namespace gw
{
// The base of an object that the engine has exactly one of. While it lives, static functions find it by
// Current().
template <class T>
class System
{
public:
    System(const System &) = delete;
    System &operator=(const System &) = delete;

    static bool Exists() { return _current != nullptr; }
    static T &Current()
    {
        if (!_current)
            throw std::logic_error("the engine is not running");
        return static_cast<T &>(*_current);
    }

protected:
    System() { _current = this; }
    ~System() { _current = nullptr; }

private:
    static inline System *_current = nullptr;
};
} // namespace gw
