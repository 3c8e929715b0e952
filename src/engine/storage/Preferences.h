#pragma once

#include <string>
#include <string_view>

namespace gw
{

// What the game remembers between launches: integers, reals and texts by key. Reads come from memory, and
// changes reach the disk with the next flush. A value of the wrong type, or too large for its type, reads as
// absent and is copied to another key before anything replaces it.
class Preferences
{
public:
    // Whether anything at all is stored. Ask for the type when the answer decides whether to read the value.
    static bool Has(std::string_view key);
    static bool HasInt(std::string_view key);
    static bool HasFloat(std::string_view key);
    static bool HasText(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);

    // For a value that its owner cannot make sense of, such as a broken document: copies it to
    // "<key>.unreadable" (numbered when that is taken) with a warning, so that writing the key afresh loses
    // nothing. The warning tells the reason, if any, after "cannot be read". A value far longer than the game
    // writes is not copied: it gives way, with a warning of its size.
    static void KeepUnreadable(std::string_view key, std::string_view reason = {});

    // Stores every change so far, and those still to come in this frame, as one transaction when the frame
    // ends.
    static void Flush();
};

} // namespace gw
