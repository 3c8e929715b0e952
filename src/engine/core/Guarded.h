#pragma once

#include <exception>

namespace gw
{
// Logs an error, except for the first AssetError: the game cannot go on without that file, so it is kept.
void NoteFailure(const std::exception &caught);
// Throws the AssetError that was kept, if there is one. For a moment when no callback is running.
void RethrowAssetError();

// The safety net around game code: what it throws becomes an error line, and the game goes on. False when it
// threw.
template <class Call>
bool Guarded(Call &&call)
{
    try
    {
        call();
        return true;
    }
    catch (const std::exception &error)
    {
        NoteFailure(error);
        return false;
    }
}
} // namespace gw
