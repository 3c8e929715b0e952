#pragma once

#include "engine/core/System.h"
#include "engine/storage/StoredValue.h"

#include <memory>
#include <set>
#include <string_view>

namespace gw
{
class SaveFile;

// The engine's side of the preferences: the values in memory, and which of them the disk has yet to hear of.
class PreferenceStore : public System<PreferenceStore>
{
public:
    // An empty folder keeps everything in memory. Throws StoreInUse if another copy of the game has the
    // folder, and SaveRefused if the save there can be read but not written.
    explicit PreferenceStore(const std::string &saveFolder);
    ~PreferenceStore();

    // Commits if a flush was asked for.
    void EndFrame();
    // Writes all changes at once. If that fails they stay pending for the next commit.
    void Commit();

private:
    friend class Preferences;

    template <class T>
    const T *Find(std::string_view key);
    template <class T>
    void Set(std::string_view key, T value);
    void Delete(std::string_view key);
    void KeepUnreadable(std::string_view key, std::string_view reason = {});

    std::unique_ptr<SaveFile> _file;
    StoredValues _values;
    std::set<std::string> _changed;
    // Keys whose value was asked for and did not fit.
    std::set<std::string> _misread;
    bool _flushRequested = false;
};
} // namespace gw
