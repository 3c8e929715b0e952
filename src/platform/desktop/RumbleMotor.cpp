/*
 * Holds one controller that can rumble and drives its motors; without one, Rumble does nothing.
 */
#include "platform/desktop/RumbleMotor.h"

#include <SDL2/SDL.h>

namespace gw
{
RumbleMotor::RumbleMotor()
{
    // If this fails there are simply no controllers.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

void RumbleMotor::FindDevice()
{
    // An empty pointer also lets the loop run, which ends at the first match.
    _device.reset();
    for (int index = 0; index < SDL_NumJoysticks() && !_device; ++index)
        if (SDL_Joystick *opened = SDL_JoystickOpen(index))
        {
            // A controller that cannot rumble is closed again as this goes out of scope.
            const std::shared_ptr<SDL_Joystick> candidate(opened, SDL_JoystickClose);
            if (SDL_JoystickHasRumble(opened))
                _device = candidate;
        }
}

void RumbleMotor::Rumble(float strength, float seconds)
{
    if (!_device)
        return;
    // Strength runs from 0 to 1: 0.5 gives 32767. A quarter of a second becomes 250 milliseconds.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    SDL_JoystickRumble(_device.get(), level, level, static_cast<Uint32>(seconds * 1000));
}
} // namespace gw
