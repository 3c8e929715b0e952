/*
 * Passes each call on to the current PreferenceStore, which holds all the state, and converts
 * between the game's int and float and the stored 64-bit integers and doubles. The typed reads and
 * checks go through Find, so asking for the wrong type counts as a misread there.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceStore.h"

namespace gw
{
bool Preferences::Has(std::string_view key)
{
    // Looks at the map directly, so a value of any type counts and no misread is noted.
    return PreferenceStore::Current()._values.contains(key);
}

bool Preferences::HasInt(std::string_view key)
{
    return PreferenceStore::Current().Find<std::int64_t>(key) != nullptr;
}

bool Preferences::HasFloat(std::string_view key)
{
    return PreferenceStore::Current().Find<double>(key) != nullptr;
}

bool Preferences::HasText(std::string_view key)
{
    return PreferenceStore::Current().Find<std::string>(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const auto *value = PreferenceStore::Current().Find<std::int64_t>(key);
    // The cast loses no digits, since Find returns nothing outside the range of int.
    return value ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const auto *value = PreferenceStore::Current().Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback)
{
    const auto *value = PreferenceStore::Current().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    PreferenceStore::Current().Set<std::int64_t>(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // Every finite float is exact as a double, so setting the same number again compares equal in
    // Set and causes no write.
    PreferenceStore::Current().Set<double>(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value)
{
    PreferenceStore::Current().Set(key, std::string(value));
}

void Preferences::Delete(std::string_view key)
{
    PreferenceStore::Current().Delete(key);
}

void Preferences::KeepUnreadable(std::string_view key, std::string_view reason)
{
    PreferenceStore::Current().KeepUnreadable(key, reason);
}

void Preferences::Flush()
{
    PreferenceStore::Current()._flushRequested = true;
}
} // namespace gw
