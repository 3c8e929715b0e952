#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace gw
{
namespace
{

namespace fs = std::filesystem;

// How long to wait for another program, such as a backup, that is reading or writing the file.
constexpr int busyMilliseconds = 200;

constexpr std::array companions{"-wal", "-shm", "-journal"};

constexpr const char *createTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

constexpr const char *upsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

// SQLite's words, and the system's where it had the last word.
DatabaseError FailureOf(sqlite3 &connection)
{
    const int code = sqlite3_errcode(&connection) & 0xff;
    const int systemError = sqlite3_system_errno(&connection);
    // When SQLite cannot create a journal it tries to open one that is there, and is left with that answer.
    if (code == SQLITE_CANTOPEN && systemError == ENOENT)
        return DatabaseError("no journal can be made beside it", code);
    std::string problem = sqlite3_errmsg(&connection);
    if (systemError != 0)
        problem += fmt::format(" ({})", std::strerror(systemError));
    return DatabaseError(problem, code, systemError);
}

class Statement
{
public:
    Statement(sqlite3 &connection, const char *sql) : _connection(connection)
    {
        sqlite3_stmt *statement = nullptr;
        Check(sqlite3_prepare_v2(&connection, sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    // The value must stay as it is until the statement has run.
    void Bind(int parameter, const StoredValue &value)
    {
        std::visit([&](const auto &held) { Bind(parameter, held); }, value);
    }

    void Bind(int parameter, const std::string &text)
    {
        Check(
            sqlite3_bind_text64(_statement.get(), parameter, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    bool NextRow()
    {
        const int result = sqlite3_step(_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            Check(result);
        return result == SQLITE_ROW;
    }

    void Run()
    {
        NextRow();
        Reset();
    }

    void Reset() { sqlite3_reset(_statement.get()); }

    std::string Text(int column) const
    {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(_statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
    }

    StoredValue Value(int column) const
    {
        switch (sqlite3_column_type(_statement.get(), column))
        {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(_statement.get(), column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(_statement.get(), column);
        case SQLITE_TEXT:
            return Text(column);
        default:
            const std::string bytes = Text(column);
            return std::vector<char>(bytes.begin(), bytes.end());
        }
    }

private:
    void Bind(int parameter, std::int64_t number)
    {
        Check(sqlite3_bind_int64(_statement.get(), parameter, number));
    }

    void Bind(int parameter, double number)
    {
        Check(sqlite3_bind_double(_statement.get(), parameter, number));
    }

    void Bind(int parameter, const std::vector<char> &bytes)
    {
        const char *data = bytes.empty() ? "" : bytes.data();
        Check(sqlite3_bind_blob64(_statement.get(), parameter, data, bytes.size(), nullptr));
    }

    void Check(int result) const
    {
        if (result != SQLITE_OK)
            throw FailureOf(_connection);
    }

    sqlite3 &_connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, sqlite3_finalize};
};

void Execute(sqlite3 &connection, const char *sql)
{
    Statement(connection, sql).Run();
}

std::shared_ptr<sqlite3> Connect(const fs::path &file, int flags, std::string_view options = {})
{
    std::string uri = "file:";
    for (const char character : file.string())
        uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
    uri += options;

    sqlite3 *opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    std::shared_ptr<sqlite3> connection(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw opened ? FailureOf(*opened) : DatabaseError(sqlite3_errstr(result), result);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    return connection;
}

bool HoldsData(const fs::path &file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && size > 0;
}

fs::path WithSuffix(const fs::path &file, std::string_view suffix)
{
    return fs::path(file).concat(suffix);
}

// SQLite takes a file that was cut down to a byte or less for a new one, and discards its journal.
void CheckSignature(const fs::path &file)
{
    constexpr std::string_view signature = "SQLite format 3";
    std::string start(signature.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DatabaseError("the file cannot be opened");
    stream.read(start.data(), std::ssize(start));
    if (start != signature)
        throw DatabaseError("the file is not a database");
}

void CheckIntegrity(sqlite3 &connection)
{
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw DatabaseError("the file is damaged");
}

StoredValues ReadTable(sqlite3 &connection)
{
    CheckIntegrity(connection);
    // The game was stopped between creating the file and creating the table.
    if (!Statement(connection, "SELECT 1 FROM sqlite_schema").NextRow())
        return {};
    // Fails for a table of another shape, which could never be written.
    const Statement writable(connection, upsert);

    StoredValues values;
    Statement rows(connection, "SELECT key, value FROM prefs WHERE key NOT NULL AND value NOT NULL");
    while (rows.NextRow())
        values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

// SQLite normally reads its write-ahead log through an index file, which it may have no room or no right to
// create. Reading without one needs the file to ourselves, and the lock on the save folder sees to that.
StoredValues ReadWithoutIndexFile(const fs::path &file)
{
    if (!HoldsData(WithSuffix(file, "-wal")))
        return ReadTable(*Connect(file, SQLITE_OPEN_READONLY, "?immutable=1"));

    const auto connection = Connect(file, SQLITE_OPEN_READONLY, "?vfs=unix-none");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(*connection, "PRAGMA locking_mode = EXCLUSIVE");
    return ReadTable(*connection);
}

// Stores a value of each type that the game stores, as a new key and over an old one, reads it back, and
// takes it all back: nothing reaches the file, in whatever journal mode it is. A table of a stricter shape, a
// trigger, a read-only file or folder each fail here, in place of every commit of the game.
void TryEveryWrite(sqlite3 &connection)
{
    constexpr const char *probeKey = "gunwale: can this be written?";
    const StoredValue probes[] = {std::int64_t{-1}, 5.0, std::string("12")};
    const std::string key = probeKey;

    Execute(connection, "BEGIN IMMEDIATE");
    try
    {
        Execute(connection, createTable);
        Statement store(connection, upsert);
        Statement read(connection, "SELECT value FROM prefs WHERE key = ?1");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?1");
        for (const StoredValue &probe : probes)
        {
            erase.Bind(1, key);
            erase.Run();
            for (int time = 0; time < 2; ++time)
            {
                store.Bind(1, key);
                store.Bind(2, probe);
                store.Run();
                read.Bind(1, key);
                const bool kept = read.NextRow() && read.Value(0) == probe;
                read.Reset();
                if (!kept)
                    throw DatabaseError("the table does not keep what the game writes", SQLITE_MISMATCH);
            }
        }
    }
    catch (const DatabaseError &)
    {
        sqlite3_exec(&connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Execute(connection, "ROLLBACK");
}
} // namespace

StoredValues Database::Read(const fs::path &file)
{
    if (fs::exists(file) && !fs::is_regular_file(file))
        throw DatabaseError(fs::is_directory(file) ? "it is a folder" : "it is not a file");
    if (!fs::exists(file) || (fs::is_empty(file) && !HoldsData(WithSuffix(file, "-wal"))))
        return {};
    CheckSignature(file);
    return ReadWithoutIndexFile(file);
}

fs::path Database::MoveAside(const fs::path &file)
{
    fs::path target = WithSuffix(file, ".unreadable");
    for (int number = 2; fs::exists(target); ++number)
        target = WithSuffix(file, fmt::format(".unreadable-{}", number));

    for (const char *suffix : companions)
        if (fs::exists(WithSuffix(file, suffix)))
            fs::rename(WithSuffix(file, suffix), WithSuffix(target, suffix));
    fs::rename(file, target);
    return target;
}

Database::Database(const fs::path &file)
    : _connection(Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
{
    // A file that refuses is left as it was found: its log is not folded into it on closing, and the
    // journals that opening it made are removed.
    std::vector<fs::path> madeHere;
    for (const char *suffix : companions)
        if (!fs::exists(WithSuffix(file, suffix)))
            madeHere.push_back(WithSuffix(file, suffix));
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try
    {
        TryEveryWrite(*_connection);
    }
    catch (const DatabaseError &)
    {
        _connection.reset();
        std::error_code ignored;
        for (const fs::path &companion : madeHere)
            fs::remove(companion, ignored);
        throw;
    }
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // With no journal for this first write, a game that is killed during it leaves nothing to roll back.
    if (!HoldsData(file))
        Execute(*_connection, "PRAGMA journal_mode = OFF");
    Execute(*_connection, "PRAGMA journal_mode = WAL");
    Execute(*_connection, "PRAGMA synchronous = FULL");
    Execute(*_connection, createTable);
}

void Database::Write(const std::set<std::string> &keys, const StoredValues &values)
{
    Statement store(*_connection, upsert);
    Statement erase(*_connection, "DELETE FROM prefs WHERE key = ?1");

    Execute(*_connection, "BEGIN IMMEDIATE");
    for (const std::string &key : keys)
    {
        const auto found = values.find(key);
        Statement &statement = found == values.end() ? erase : store;
        statement.Bind(1, key);
        if (found != values.end())
            statement.Bind(2, found->second);
        statement.Run();
    }
    Execute(*_connection, "COMMIT");
}

} // namespace gw
