/*
 * Keeps the preferences in memory in front of an optional save file. Find looks a value up by type
 * and notes in _misread the keys whose value did not fit; Set and Delete change the map and record
 * the key in _changed, after KeepUnreadable has dealt with a value that could not be read. Changes
 * wait there until Commit, which EndFrame calls once a flush was requested.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

#include <cmath>
#include <limits>
#include <utility>

namespace gw
{
namespace
{
// The disk holds wider numbers than the game can.
bool InRange(std::int64_t number)
{
    return std::in_range<int>(number);
}

bool InRange(double number)
{
    // Infinity and NaN fail this comparison too, so they read as absent.
    return std::abs(number) <= std::numeric_limits<float>::max();
}

bool InRange(const std::string &)
{
    return true;
}
} // namespace

PreferenceStore::PreferenceStore(const std::string &saveFolder)
{
    if (saveFolder.empty())
        return;
    _file = std::make_unique<SaveFile>(saveFolder);
    _values = _file->Read();
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::EndFrame()
{
    if (_flushRequested)
        Commit();
}

void PreferenceStore::Commit()
{
    _flushRequested = false;
    // Without a file the changes are simply forgotten. After a failed write the keys stay, but the
    // request is already cleared, so the next try waits for another flush or commit.
    if (!_changed.empty() && (!_file || _file->Write(_changed, _values)))
        _changed.clear();
}

template <class T>
const T *PreferenceStore::Find(std::string_view key)
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return nullptr;
    if (const T *value = std::get_if<T>(&found->second); value && InRange(*value))
        return value;
    _misread.emplace(key);
    return nullptr;
}

template <class T>
void PreferenceStore::Set(std::string_view key, T value)
{
    const T *old = Find<T>(key);
    if (old && *old == value)
        return;
    if (!old)
        KeepUnreadable(key);
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void PreferenceStore::Delete(std::string_view key)
{
    const std::string name(key);
    if (_misread.contains(name))
        KeepUnreadable(name);
    // A changed key that has no value makes the write delete it on disk.
    if (_values.erase(name) > 0)
        _changed.insert(name);
}

void PreferenceStore::KeepUnreadable(std::string_view key, std::string_view reason)
{
    const auto original = _values.find(key);
    if (original == _values.end())
        return;
    _misread.erase(original->first);
    if (const auto *tooLong = std::get_if<TooLongToRead>(&original->second))
    {
        Log::Warning("the preference \"{}\" cannot be read: it holds {} bytes, far more than the game ever "
                     "writes, and is not kept",
                     key, tooLong->bytes);
        return;
    }

    // Ends at the first free name or at an equal copy, so keeping the same value twice adds
    // nothing. If "a.unreadable" holds something else, the value of "a" goes to "a.unreadable-2".
    for (int number = 1;; ++number)
    {
        const std::string name =
            number == 1 ? fmt::format("{}.unreadable", key) : fmt::format("{}.unreadable-{}", key, number);
        const auto [copy, isNew] = _values.try_emplace(name, original->second);
        if (isNew)
        {
            _changed.insert(name);
            Log::Warning("the preference \"{}\" cannot be read{}{}; its value is kept as \"{}\"", key,
                         reason.empty() ? "" : " ", reason, name);
        }
        if (isNew || copy->second == original->second)
            return;
    }
}

// The templates are defined in this file, so other files can link only against the types listed
// here.
template const std::int64_t *PreferenceStore::Find(std::string_view);
template const double *PreferenceStore::Find(std::string_view);
template const std::string *PreferenceStore::Find(std::string_view);
template void PreferenceStore::Set(std::string_view, std::int64_t);
template void PreferenceStore::Set(std::string_view, double);
template void PreferenceStore::Set(std::string_view, std::string);
} // namespace gw
