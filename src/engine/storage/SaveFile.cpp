#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreInUse.h"

namespace gw
{
SaveFile::SaveFile(const std::filesystem::path &folder) : _file(folder / "prefs.db") {}

StoredValues SaveFile::Read()
{
    try
    {
        LockFolder();
        return Database::Read(_file);
    }
    catch (const StoreInUse &)
    {
        throw;
    }
    catch (const std::runtime_error &error)
    {
        _readFailure = error.what();
    }
    // Starts afresh at once, so that the player hears now what became of the file, or that nothing can be
    // saved.
    Write({}, {});
    return {};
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
        if (!_writesAreFailing)
            Log::Error("cannot save to {} ({}); the game goes on and will try again", _file.string(),
                       error.what());
        _writesAreFailing = true;
    }
    return !_writesAreFailing;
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
