#pragma once

#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

#include <optional>

namespace gw
{
// The preferences' file in the save folder, and what happens when the disk lets it down: the game always goes
// on, and a file that could not be read is moved aside before anything is written in its place.
class SaveFile
{
public:
    explicit SaveFile(const std::filesystem::path &folder);

    // Gives no values for a file that cannot be read. Throws only StoreInUse.
    StoredValues Read();
    // Logs an error for the first of a run of failures.
    bool Write(const std::set<std::string> &keys, const StoredValues &values);

private:
    void LockFolder();
    void MoveAsideIfUnread();

    std::filesystem::path _file;
    std::optional<FolderLock> _lock;
    std::optional<Database> _database;
    // Set while the file may hold something that is not in memory.
    std::optional<std::string> _readFailure;
    bool _writesAreFailing = false;
};
} // namespace gw
