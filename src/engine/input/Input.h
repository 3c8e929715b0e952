#pragma once

#include "engine/Platform.h"
#include "engine/core/System.h"
#include "engine/input/PointerRouter.h"

#include <string>
#include <vector>

namespace gw
{
// The pointer and the keys as they stand in this frame. A frame sees at most one press or release, so that
// even the quickest tap is a press in one frame and a release in a later one.
class Input : public System<Input>
{
public:
    // In screen points.
    static Vec2 PointerPosition() { return Current()._position; }
    // It went down in this frame.
    static bool PointerPressed() { return Current()._change == Change::Press; }
    // It is over an interface graphic that takes the pointer.
    static bool IsPointerOverInterface();

    // In this frame, by the character on the key.
    static bool KeyPressed(char key);
    static bool KeyReleased(char key);

    // There is only ever one pointer. With multi-touch a second press takes it over; without, it is ignored.
    static void SetMultiTouchEnabled(bool enabled) { Current()._multiTouch = enabled; }

    // The frame loop's steps: queue what the platform reports, take this frame's share of it, and after the
    // updates call the pointer's handlers.
    void Receive(const PlatformEvent &event) { _queue.push_back(event); }
    void Sample();
    void CallHandlers();

private:
    enum class Change
    {
        None,
        Press,
        Release,
        Loss
    };

    void Apply(const PlatformEvent &event);

    std::vector<PlatformEvent> _queue;
    PointerRouter _router;
    Vec2 _position{0};
    float _wheel = 0;
    Change _change = Change::None;
    bool _held = false;
    bool _multiTouch = true;
    std::string _keysPressed;
    std::string _keysReleased;
};
} // namespace gw
