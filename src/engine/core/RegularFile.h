#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace gw
{
// One of the game's own files, opened only once it is known to be a plain file of no more than a given size.
// A FIFO, a device or a socket in its place is refused by name without waiting on it, and a file far larger
// than any that the game ships is refused before any of it is read or any room is reserved for it. Every
// failure is an AssetError that names the file.
class RegularFile
{
public:
    RegularFile(const std::filesystem::path &file, std::uintmax_t largestBytes);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // The whole of a file, for a reader that has no use for a stream.
    static std::string ReadAll(const std::filesystem::path &file, std::uintmax_t largestBytes);

    std::uintmax_t Size() const { return _size; }
    // Fills `bytes` from where the last read ended, or throws where the file ends sooner.
    void Read(void *bytes, std::size_t count);
    std::string ReadAll();
    // Fills `bytes` from that place without moving where Read goes on, and may be called from several threads
    // at once. False, rather than an exception, where the file ends sooner or cannot be read, for a thread
    // that has nobody to throw to.
    bool ReadAt(std::uintmax_t offset, void *bytes, std::size_t count) const;
    // Throws, naming the file.
    [[noreturn]] void Fail(const std::string &problem) const;

private:
    std::string _file;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
};
} // namespace gw
