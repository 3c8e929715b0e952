#pragma once

#include <exception>
#include <string>

namespace gw
{
// How the game gives up: one line on standard error, and the same line in a box for a player who started it
// from its desktop entry, who has no terminal to read it in.
class Refusal
{
public:
    // What the game is busy with, for a failure that does not say what it was reading.
    static void SetActivity(std::string activity);

    // The game's own refusals name their file, or say plainly what is missing: no display, no OpenGL, another
    // copy. Whatever else escapes, such as a lack of memory or a number out of range, is told with the
    // activity.
    static std::string Explain(const std::exception &error);

    // Tells the player, in one printable line of at most a few hundred characters, and gives the exit status.
    static int Refuse(const std::exception &error);
};
} // namespace gw
