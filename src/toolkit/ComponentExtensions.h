#pragma once

#include "engine/scene/Node.h"
#include "toolkit/DeclaredMembers.h"

// Copying one component's settings to another.
namespace gw::ComponentExtensions
{
// Gives `comp` the values of `other`'s declared members. Null, with nothing copied, unless both are of
// exactly the same type.
template <class T>
T *GetCopyOf(Component &comp, const T &other)
{
    if (typeid(comp) != typeid(other))
        return nullptr;
    DeclaredMembers::Of(typeid(comp)).Copy(comp, other);
    return dynamic_cast<T *>(&comp);
}

template <class T>
T *AddComponent(Node &go, const T &toAdd)
{
    return GetCopyOf(go.Add<T>(), toAdd);
}
} // namespace gw::ComponentExtensions
