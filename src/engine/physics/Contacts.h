#pragma once

#include "engine/physics/ColliderIndex.h"

namespace gw
{
// Finds out what each trigger has come to touch in a step, anywhere along its way, and tells both sides.
class Contacts
{
public:
    LayerTable layers{};

    void Report(ColliderIndex &index);

private:
    struct Entry
    {
        // The share of the step at which they met.
        float when;
        Proxy *trigger;
        Proxy *other;
    };

    void FindEntries(Proxy &trigger, ColliderIndex &index);
    static void Tell(const Entry &entry);

    std::vector<Entry> _entries;
    std::vector<std::uint64_t> _touchedBefore;
};
} // namespace gw
