#pragma once

#include <filesystem>

namespace gw
{

// Keeps other copies of the game out of a save folder. The lock is on the folder itself, so it writes
// nothing, works on a read-only disk, and ends with the process however that ends.
class FolderLock
{
public:
    // Throws StoreInUse if another copy holds the folder, and std::system_error if it cannot be opened.
    explicit FolderLock(const std::filesystem::path &folder);
    ~FolderLock();

    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int _descriptor;
};

} // namespace gw
