/*
 * Opens a file after checking its kind and size, and reads it whole or in pieces. The constructor
 * checks the path, opens it and then checks the descriptor too, because the path may lead
 * elsewhere by then. The object owns the descriptor until its destructor closes it. Read moves the
 * descriptor's own position, so its calls follow one another, while ReadAt brings its offset along
 * and leaves that position alone.
 */
#include "engine/core/RegularFile.h"

#include "engine/core/AssetError.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gw
{
namespace
{
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a pipe, not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    return "is not a file";
}

std::string SizeOf(std::uintmax_t bytes)
{
    // Only whole multiples get the larger unit: 2048 reads as 2 KB, but 1536 stays 1536 bytes.
    constexpr std::uintmax_t kilobyte = 1024, megabyte = kilobyte * kilobyte;
    if (bytes >= megabyte && bytes % megabyte == 0)
        return fmt::format("{} MB", bytes / megabyte);
    if (bytes >= kilobyte && bytes % kilobyte == 0)
        return fmt::format("{} KB", bytes / kilobyte);
    return fmt::format("{} bytes", bytes);
}
} // namespace

RegularFile::RegularFile(const std::filesystem::path &file, std::uintmax_t largestBytes)
    : _file(file.string())
{
    // Looked at before it is opened, since opening a FIFO waits for a writer that may never come.
    struct stat status
    {};
    if (stat(_file.c_str(), &status) != 0)
        Fail(errno == ENOENT ? "is missing" : fmt::format("cannot be opened ({})", std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        Fail(KindOf(status.st_mode));

    // Without waiting, should something else have taken its place in the meantime.
    _descriptor = open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (_descriptor < 0)
        Fail(fmt::format("cannot be opened ({})", std::strerror(errno)));
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        // The destructor does not run when the constructor throws, so each failure after the
        // opening closes the descriptor itself.
        close(_descriptor);
        Fail(KindOf(status.st_mode));
    }
    _size = static_cast<std::uintmax_t>(status.st_size);
    if (_size > largestBytes)
    {
        close(_descriptor);
        Fail(fmt::format("is larger than {}", SizeOf(largestBytes)));
    }
}

RegularFile::~RegularFile()
{
    close(_descriptor);
}

std::string RegularFile::ReadAll(const std::filesystem::path &file, std::uintmax_t largestBytes)
{
    // The temporary closes the file once the text is made, and also when reading throws.
    return RegularFile(file, largestBytes).ReadAll();
}

void RegularFile::Read(void *bytes, std::size_t count)
{
    auto *into = static_cast<char *>(bytes);
    while (count > 0)
    {
        // May deliver fewer bytes than asked for, so the loop goes on until none are left. A call
        // interrupted by a signal is simply repeated.
        const ssize_t read = ::read(_descriptor, into, count);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            Fail(fmt::format("cannot be read ({})", std::strerror(errno)));
        if (read == 0)
            Fail("is cut short");
        into += read;
        count -= static_cast<std::size_t>(read);
    }
}

std::string RegularFile::ReadAll()
{
    // The file may have grown since it was measured; what lies beyond is not read.
    std::string text(_size, '\0');
    // Starts at the current position, so this expects that nothing has been read before.
    Read(text.data(), text.size());
    return text;
}

bool RegularFile::ReadAt(std::uintmax_t offset, void *bytes, std::size_t count) const
{
    auto *into = static_cast<char *>(bytes);
    while (count > 0)
    {
        const ssize_t read = pread(_descriptor, into, count, static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        // When 100 bytes are wanted and 60 arrive, the next call asks for 40 at an offset 60
        // further on.
        into += read;
        offset += static_cast<std::uintmax_t>(read);
        count -= static_cast<std::size_t>(read);
    }
    return true;
}

void RegularFile::Fail(const std::string &problem) const
{
    throw AssetError(_file, problem);
}
} // namespace gw
