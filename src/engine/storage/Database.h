#pragma once

#include "engine/storage/StoredValue.h"

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace gw
{

class DatabaseError : public std::runtime_error
{
public:
    // With SQLite's result code, and the system's error number behind it, where there are any.
    explicit DatabaseError(const std::string &problem, int resultCode = 0, int systemErrorNumber = 0)
        : std::runtime_error(problem), code(resultCode), systemError(systemErrorNumber)
    {}

    int code;
    int systemError;
};

// The SQLite file behind the preferences: one table of keys and values. Every failure throws, and a write
// that failed is undone when the object is destroyed.
class Database
{
public:
    // Reads the whole file without changing it, also from a read-only folder or a full disk.
    static StoredValues Read(const std::filesystem::path &file);

    // Throws if the store could never use the file where it lies: a path longer than it takes, or a journal
    // or a log beside it that is not a plain file that may be written. Looks without opening, so nothing
    // waits.
    static void CheckUsable(const std::filesystem::path &file);

    // Renames the file, with its journals, to a name that is still free, and returns that.
    static std::filesystem::path MoveAside(const std::filesystem::path &file);

    // Opens the file for writing, and creates it if need be. First it tries every kind of write that the game
    // makes and takes them back, so that a file that refuses them throws and is left exactly as it was.
    explicit Database(const std::filesystem::path &file);

    // Stores the given keys, all or none. A key that has no value is deleted.
    void Write(const std::set<std::string> &keys, const StoredValues &values);

private:
    std::shared_ptr<sqlite3> _connection;
};

} // namespace gw
