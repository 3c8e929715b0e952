#pragma once

#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/StoreRefused.h"

#include <optional>

namespace gw
{
// The preferences' file in the save folder, and what happens when the disk lets it down. A file that could
// not be read is moved aside before anything is written in its place. A save that refuses to be written for
// good keeps the game from starting, since all that the player did would be lost; one that fails for a
// while, as on a full disk, lets the game go on and try again.
class SaveFile
{
public:
    explicit SaveFile(const std::filesystem::path &folder);

    // Gives no values for a file that cannot be read. Throws StoreInUse, SaveRefused for a save that cannot
    // be written, or StoreRefused for one that cannot be read just now, and then leaves the file as it was.
    StoredValues Read();
    // Logs an error for the first of a run of failures.
    bool Write(const std::set<std::string> &keys, const StoredValues &values);

private:
    void Open();
    // Refuses, before SQLite opens anything, a save that it could never use.
    void RefuseIfUnusable();
    SaveRefused Refusal(const std::exception &error) const;
    void LockFolder();
    void MoveAsideIfUnread();
    void ReportFailure(const std::exception &error);

    std::filesystem::path _file;
    std::optional<FolderLock> _lock;
    std::optional<Database> _database;
    // Set while the file may hold something that is not in memory.
    std::optional<std::string> _readFailure;
    bool _writesAreFailing = false;
};
} // namespace gw
