/*
 * Turns queued platform events into at most one pointer change per sample and passes it to the
 * interface. Sample clears the previous record and applies events up to the first change, leaving
 * the rest queued. CallHandlers reads that record, so it belongs after Sample.
 */
#include "engine/input/Input.h"

#include "engine/ui/Canvas.h"

namespace gw
{
bool Input::IsPointerOverInterface()
{
    return Canvas::PointerTargetAt(PointerPosition()) != nullptr;
}

bool Input::KeyPressed(char key)
{
    return Current()._keysPressed.find(key) != std::string::npos;
}

bool Input::KeyReleased(char key)
{
    return Current()._keysReleased.find(key) != std::string::npos;
}

void Input::Sample()
{
    _change = Change::None;
    _wheel = 0;
    _keysPressed.clear();
    _keysReleased.clear();

    auto next = _queue.begin();
    // Stopping at the first change keeps a press and a release that arrive together from
    // cancelling out: each gets its own sample.
    for (; next != _queue.end() && _change == Change::None; ++next)
    {
        if (next->kind == PlatformEvent::Kind::PointerPress && _held && _multiTouch)
        {
            // The old gesture ends in this frame; the press stays in the queue for the next.
            Apply({PlatformEvent::Kind::FocusLost});
            // Leaves before `next` moves on, so the erase below spares the press.
            break;
        }
        Apply(*next);
    }
    _queue.erase(_queue.begin(), next);
}

void Input::Apply(const PlatformEvent &event)
{
    const auto setHeld = [this](bool held, Change change) {
        // A repeat, such as a release while nothing is held, records no change.
        if (_held != held)
            _change = change;
        _held = held;
    };

    using enum PlatformEvent::Kind;
    switch (event.kind)
    {
    case PointerMove:
        _position = event.point;
        break;
    case PointerPress:
        if (!_held)
            _position = event.point;
        setHeld(true, Change::Press);
        break;
    case PointerRelease:
        _position = event.point;
        setHeld(false, Change::Release);
        break;
    case FocusLost:
    case Paused:
        setHeld(false, Change::Loss);
        break;
    case Wheel:
        _wheel += event.wheel;
        break;
    case KeyPress:
        _keysPressed += event.key;
        break;
    case KeyRelease:
        _keysReleased += event.key;
        break;
    default:
        break;
    }
}

void Input::CallHandlers()
{
    if (_wheel != 0)
        PointerRouter::TurnWheel(_position, _wheel);

    // A release or loss still gets a last Hold at the final position before the gesture ends
    // below.
    if (_change == Change::Press)
        _router.Press(_position);
    else if (_held || _change != Change::None)
        _router.Hold(_position);

    if (_change == Change::Release)
        _router.Release();
    else if (_change == Change::Loss)
        _router.Cancel();
}
} // namespace gw
