/*
 * Turns a component's callbacks into a readable record: each one passes through Note, which
 * appends to a diary that the probes share by reference and then runs the action stored for that
 * event. The diary must outlive the probes.
 */
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace gw
{
// Writes each of its callbacks into a diary as "name.event", and does there whatever a test has asked for.
class Probe : public Component
{
public:
    Probe(std::vector<std::string> &diary, std::string name, int order = 0)
        : _diary(diary), _name(std::move(name)), _order(order)
    {}

    // Keyed by the event alone, such as "update", without the probe's name.
    std::map<std::string, std::function<void()>> on;

    int ExecutionOrder() const override { return _order; }

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string &event)
    {
        _diary.push_back(_name + '.' + event);
        // Indexing without this test would insert an empty function, and calling that throws.
        if (on.contains(event))
            on[event]();
    }

    std::vector<std::string> &_diary;
    std::string _name;
    int _order;
};
} // namespace gw
