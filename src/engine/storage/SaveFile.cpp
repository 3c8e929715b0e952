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

bool RefusesForGood(const std::exception &error)
{
    if (const auto *system = dynamic_cast<const std::system_error *>(&error))
        return !MayMend(system->code().value());
    const auto *database = dynamic_cast<const DatabaseError *>(&error);
    if (!database || MayMend(database->systemError))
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
} // namespace

SaveFile::SaveFile(const std::filesystem::path &folder) : _file(folder / "prefs.db") {}

StoredValues SaveFile::Read()
{
    StoredValues values;
    try
    {
        LockFolder();
        values = Database::Read(_file);
    }
    catch (const StoreRefused &)
    {
        throw;
    }
    catch (const std::runtime_error &error)
    {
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
            throw SaveRefused(fmt::format("cannot keep progress in {} ({}), so the game does not start",
                                          _file.string(), error.what()));
        ReportFailure(error);
    }
}

void SaveFile::ReportFailure(const std::exception &error)
{
    if (!_writesAreFailing)
        Log::Error("cannot save to {} ({}); the game goes on and will try again", _file.string(),
                   error.what());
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
        Log::Warning("cannot read {} ({}); it was moved to {} and the game starts fresh", _file.string(),
                     *_readFailure, kept.string());
    }
    _readFailure.reset();
}
} // namespace gw
