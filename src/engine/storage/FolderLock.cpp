#include "engine/storage/FolderLock.h"

#include "engine/storage/StoreRefused.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace gw
{

FolderLock::FolderLock(const std::filesystem::path &folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "the folder cannot be opened");

    // A file system that has no locks at all is no reason to keep the player out.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(_descriptor);
        throw StoreInUse("another copy of the game is already running on " + folder.string());
    }
}

FolderLock::~FolderLock()
{
    close(_descriptor);
}

} // namespace gw
