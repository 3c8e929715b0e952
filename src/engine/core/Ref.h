#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace gw
{
// Anything that a Ref can point to. Each object leases a generation counter, which moves on when the object
// goes.
class Object
{
public:
    Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object();

    // Grows with every object made, so it gives the order of creation.
    std::uint64_t Serial() const { return _serial; }
    // While this stays the same, no handle has gone bad.
    static std::uint64_t DestroyedCount();

private:
    template <class>
    friend class Ref;

    std::uint32_t *_generation;
    std::uint64_t _serial;
};

class DeadReference : public std::logic_error
{
public:
    DeadReference() : std::logic_error("followed a reference to an object that is gone") {}
};

// A handle that does not own its object and tests false once the object is gone. Following it then throws.
// T may be incomplete except where a Ref is made from an object.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T &object) : Ref(&object) {}
    Ref(T *object) : _object(object)
    {
        if (const Object *base = object)
        {
            _generation = base->_generation;
            _born = *_generation;
        }
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U *, T *>) Ref(const Ref<U> &other)
        : _object(other.Get()), _generation(other._generation), _born(other._born)
    {}

    T *Get() const { return _generation && *_generation == _born ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Tells a handle that was never set from one whose object has gone.
    bool IsUnset() const { return _generation == nullptr; }

    T &operator*() const { return *operator->(); }
    T *operator->() const
    {
        if (T *object = Get())
            return object;
        throw DeadReference();
    }

    bool operator==(const Ref &other) const { return Get() == other.Get(); }
    bool operator==(const T *other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T *_object = nullptr;
    const std::uint32_t *_generation = nullptr;
    std::uint32_t _born = 0;
};
} // namespace gw
