#include "engine/physics/Contacts.h"

#include "engine/physics/Body.h"
#include "engine/physics/Touch.h"
#include "engine/scene/Node.h"

#include <tuple>

namespace gw
{
namespace
{
// Each pair is looked at from one side only: the trigger's, or between two triggers the older one's that has
// a body.
bool IsInCharge(const Proxy &trigger, const Proxy &other)
{
    if (&trigger.collider->GetNode() == &other.collider->GetNode())
        return false;
    if (!other.isTrigger)
        return trigger.body || other.body;
    return trigger.body && (!other.body || trigger.id < other.id);
}

std::optional<float> WhenTheyMet(Proxy &trigger, Proxy &other)
{
    const Vec3 travel = trigger.travel - other.travel;
    Volume start = trigger.CurrentVolume();
    start.center -= travel;
    return FirstTouch(start, travel, other.CurrentVolume());
}
} // namespace

void Contacts::Report(ColliderIndex &index)
{
    _entries.clear();
    for (const auto &proxy : index.Proxies())
        if (proxy->isTrigger && proxy->IsPresent())
            FindEntries(*proxy, index);

    // Earliest first, so that a shot is spent on the first thing in its way.
    std::ranges::sort(_entries, {}, [](const Entry &each) {
        return std::tuple(each.when, each.trigger->id, each.other->id);
    });
    for (const Entry &entry : _entries)
        if (entry.trigger->IsPresent() && entry.other->IsPresent())
            Tell(entry);
}

void Contacts::FindEntries(Proxy &trigger, ColliderIndex &index)
{
    _touchedBefore.assign(trigger.touching.begin(), trigger.touching.end());
    trigger.touching.clear();
    if (layers[trigger.layer] == 0 || !trigger.CurrentVolume().Exists())
        return;

    const Triggers otherTriggers = trigger.body ? Triggers::Include : Triggers::Ignore;
    for (Proxy *other : index.Near(trigger.SweptBounds(), layers[trigger.layer], otherTriggers))
    {
        const auto when = IsInCharge(trigger, *other) ? WhenTheyMet(trigger, *other) : std::nullopt;
        if (!when)
            continue;
        trigger.touching.push_back(other->id);
        if (std::ranges::find(_touchedBefore, other->id) == _touchedBefore.end())
            _entries.push_back({*when, &trigger, other});
    }
}

// Both stand where they met while they are told, so that a burst happens there and not a step further on.
void Contacts::Tell(const Entry &entry)
{
    const auto showBodies = [&entry](float share) {
        for (Body *body : {entry.trigger->body, entry.other->body})
            if (body && body->IsLive())
                body->ShowOnTravel(share);
    };
    Collider &trigger = *entry.trigger->collider;
    Collider &other = *entry.other->collider;

    showBodies(entry.when);
    trigger.GetNode().SendContact(other);
    other.GetNode().SendContact(trigger);
    showBodies(1);
}
} // namespace gw
