#pragma once

#include <memory>

struct _SDL_Joystick;

namespace gw
{
// Stands in for a phone's haptics with the first game controller that can rumble, if there is one.
class RumbleMotor
{
public:
    // SDL must be running. It then reports each controller that is plugged in as newly added.
    RumbleMotor();

    // To be called when a controller has come or gone.
    void FindDevice();
    void Rumble(float strength, float seconds);

private:
    std::shared_ptr<_SDL_Joystick> _device;
};
} // namespace gw
