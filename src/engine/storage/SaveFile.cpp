#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreRefused.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

namespace gw
{
namespace
{
// The system's answers that may change by themselves: a full disk, a busy or failing device, too many open
// files. Any other, such as a file or a folder that may not be written, stands until the player acts.
bool MayMend(int systemError)
{
    switch (systemError)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
    case ENOMEM:
    case EMFILE:
    case ENFILE:
    case EINTR:
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
        return true;
    default:
        return false;
    }
}

// A failure that may be gone by the next start: the system's answer may mend, or SQLite ran short of memory
// or waited in vain for another program.
bool MayPass(const std::exception &error)
{
    if (const auto *system = dynamic_cast<const std::system_error *>(&error))
        return MayMend(system->code().value());
    const auto *database = dynamic_cast<const DatabaseError *>(&error);
    return database && (MayMend(database->systemError) || database->code == SQLITE_NOMEM ||
                        database->code == SQLITE_BUSY || database->code == SQLITE_LOCKED);
}

bool RefusesForGood(const std::exception &error)
{
    if (MayPass(error))
        return false;
    if (dynamic_cast<const std::system_error *>(&error))
        return true;
    const auto *database = dynamic_cast<const DatabaseError *>(&error);
    if (!database)
        return false;
    switch (database->code)
    {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_ERROR:
        return true;
    default:
        return false;
    }
}

// A path as the player is told it, short enough for one line: a long one keeps its start and its end, cut
// between characters.
std::string Shown(const std::filesystem::path &file)
{
    constexpr std::size_t longestShown = 200;
    constexpr std::size_t endShown = 120;
    constexpr std::string_view gap = "...";
    const std::string path = file.string();
    if (path.size() <= longestShown)
        return path;
    const auto isInside = [&](std::size_t at) {
        return (static_cast<unsigned char>(path[at]) & 0xc0) == 0x80;
    };
    std::size_t head = longestShown - endShown - gap.size();
    while (head > 0 && isInside(head))
        --head;
    std::size_t tail = path.size() - endShown;
    while (tail < path.size() && isInside(tail))
        ++tail;
    return path.substr(0, head) + std::string(gap) + path.substr(tail);
}
} // namespace

SaveFile::SaveFile(const std::filesystem::path &folder) : _file(folder / "prefs.db") {}

StoredValues SaveFile::Read()
{
    StoredValues values;
    try
    {
        LockFolder();
        RefuseIfUnusable();
        values = Database::Read(_file);
    }
    catch (const StoreRefused &)
    {
        throw;
    }
    catch (const std::runtime_error &error)
    {
        // Taken for damage, a save that could not be read for a moment would be set aside for good.
        if (MayPass(error))
            throw StoreRefused(
                fmt::format("cannot read {} just now ({}); it was left as it was, and the game "
                            "does not start",
                            Shown(_file), error.what()));
        _readFailure = error.what();
    }
    // Opens the file at once, so that the player hears now what became of it, or whether anything can be
    // saved at all.
    Open();
    return values;
}

bool SaveFile::Write(const std::set<std::string> &keys, const StoredValues &values)
{
    try
    {
        LockFolder();
        MoveAsideIfUnread();
        if (!_database)
            _database.emplace(_file);
        _database->Write(keys, values);
        _writesAreFailing = false;
    }
    catch (const std::runtime_error &error)
    {
        _database.reset();
        ReportFailure(error);
    }
    return !_writesAreFailing;
}

void SaveFile::Open()
{
    try
    {
        LockFolder();
        MoveAsideIfUnread();
        _database.emplace(_file);
    }
    catch (const StoreRefused &)
    {
        throw;
    }
    catch (const std::runtime_error &error)
    {
        if (RefusesForGood(error))
            throw Refusal(error);
        ReportFailure(error);
    }
}

void SaveFile::RefuseIfUnusable()
{
    try
    {
        Database::CheckUsable(_file);
    }
    catch (const DatabaseError &error)
    {
        if (MayPass(error))
            throw;
        throw Refusal(error);
    }
}

SaveRefused SaveFile::Refusal(const std::exception &error) const
{
    return SaveRefused(fmt::format("cannot keep progress in {} ({}), so the game does not start",
                                   Shown(_file), error.what()));
}

void SaveFile::ReportFailure(const std::exception &error)
{
    if (!_writesAreFailing)
        Log::Error("cannot save to {} ({}); the game goes on and will try again", Shown(_file), error.what());
    _writesAreFailing = true;
}

void SaveFile::LockFolder()
{
    if (_lock)
        return;
    std::filesystem::create_directories(_file.parent_path());
    _lock.emplace(_file.parent_path());
}

void SaveFile::MoveAsideIfUnread()
{
    if (_readFailure && std::filesystem::exists(_file))
    {
        const std::filesystem::path kept = Database::MoveAside(_file);
        Log::Warning("cannot read {} ({}); it was moved to {} and the game starts fresh", Shown(_file),
                     *_readFailure, Shown(kept));
    }
    _readFailure.reset();
}
} // namespace gw
