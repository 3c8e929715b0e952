#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <typeinfo>
#include <vector>

namespace gw
{
// The fields and writable properties that one type of component declares itself, without those it inherits.
// The language cannot list them, so a type that wants to be copied names them, once:
//
//     DeclaredMembers::Of(typeid(Lamp)).Field(&Lamp::_watts).Property(&Lamp::Tint, &Lamp::SetTint);
class DeclaredMembers
{
public:
    static DeclaredMembers &Of(const std::type_info &type);

    template <class T, class Value>
    DeclaredMembers &Field(Value T::*field)
    {
        _fields.push_back([field](Component &to, const Component &from) {
            dynamic_cast<T &>(to).*field = dynamic_cast<const T &>(from).*field;
        });
        return *this;
    }

    template <class T, class Value, class Argument>
    DeclaredMembers &Property(Value (T::*get)() const, void (T::*set)(Argument))
    {
        _properties.push_back([get, set](Component &to, const Component &from) {
            std::invoke(set, dynamic_cast<T &>(to), std::invoke(get, dynamic_cast<const T &>(from)));
        });
        return *this;
    }

    // The properties first, passing over any that throws, and then the fields.
    void Copy(Component &to, const Component &from) const;

private:
    using Copier = std::function<void(Component &to, const Component &from)>;

    std::vector<Copier> _properties;
    std::vector<Copier> _fields;
};
} // namespace gw
