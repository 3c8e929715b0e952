#pragma once

#include "engine/core/Ref.h"
#include "engine/motion/Routine.h"

#include <cstdint>

namespace gw
{
class Collider;
class Node;

// One piece of behaviour or looks on a node, which owns it. The callbacks below are its whole life; a
// constructor only sets fields, as the component has no node yet.
class Component : public Object
{
public:
    Node &GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Awake, enabled and on a node that is active in the scene: the time between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }
    // It, its node or an ancestor goes at the end of this frame.
    bool IsDoomed() const;
    // Running and not doomed, so that the engine still calls it.
    bool IsLive() const { return _running && !IsDoomed(); }
    // Removes this component alone, at the end of the frame.
    void Remove();

    // Runs the routine to its first wait. It ends when this component goes or its node is deactivated.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

    // Lower goes first in waking, starting and updating; equal ones go in the order of creation.
    virtual int ExecutionOrder() const { return 0; }

protected:
    // Once, as soon as the node is active and its builder has finished.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    // These three strike themselves off the engine's lists, so an override must not call them.
    virtual void OnPhysicsStep() { _idleIn |= physicsStepPass; }
    virtual void OnUpdate() { _idleIn |= updatePass; }
    virtual void OnLateUpdate() { _idleIn |= lateUpdatePass; }
    // A collider of this node and `other` began to overlap, and one of them is a trigger.
    virtual void OnContact(Collider & /*other*/) {}
    // The node's layer has changed, or its world pose has for the first time since it was last read. Only
    // after Node::ReportMoves, and only for taking note: poses are in flux during the call.
    virtual void OnMoved() {}
    // A drawable of this node, asked to by Drawable::ReportLeavingView, has left the camera's view.
    virtual void OnLeftView() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Whatever goes together with it is still there.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Stage;

    static constexpr std::uint8_t physicsStepPass = 1, updatePass = 2, lateUpdatePass = 4;

    void Refresh();
    bool Retire();

    Node *_node = nullptr;
    std::uint8_t _idleIn = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _awaitsStart = false;
    bool _started = false;
    bool _removed = false;
    bool _retired = false;
    bool _hostsRoutines = false;
};
} // namespace gw
