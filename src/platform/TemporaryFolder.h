/*
 * Creates a uniquely named folder in the system's temporary directory, and writes and reads whole
 * files in it by their relative names.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gw
{
// An empty folder that is removed, with everything in it, with this object: for tests and tools.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds
        // the real name.
        std::string pattern = std::filesystem::temp_directory_path() / "gunwale-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create " + pattern);
        _path = pattern;
    }
    // A copy's destructor would remove the folder under the other object.
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    ~TemporaryFolder()
    {
        // Taking an error code keeps remove_all from throwing file system errors out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path &Path() const { return _path; }

    void Write(const std::string &file, const std::string &bytes) const
    {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << bytes;
    }

    std::string Read(const std::string &file) const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(_path / file, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path _path;
};
} // namespace gw
