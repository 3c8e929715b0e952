#include "toolkit/DeclaredMembers.h"

#include <map>
#include <typeindex>

namespace gw
{
DeclaredMembers &DeclaredMembers::Of(const std::type_info &type)
{
    static std::map<std::type_index, DeclaredMembers> byType;
    return byType[type];
}

void DeclaredMembers::Copy(Component &to, const Component &from) const
{
    for (const Copier &copy : _properties)
    {
        try
        {
            copy(to, from);
        }
        catch (const std::exception &)
        {
            // A property that refuses its value keeps the one it has.
        }
    }
    for (const Copier &copy : _fields)
        copy(to, from);
}
} // namespace gw
