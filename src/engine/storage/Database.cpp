#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace gw
{
namespace
{

namespace fs = std::filesystem;

// How long to wait for another program, such as a backup, that is reading or writing the file.
constexpr int busyMilliseconds = 200;

constexpr std::array companions{"-wal", "-shm", "-journal"};
constexpr std::string_view longestCompanion = "-journal";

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

    // Such a value is never written: the game writes over it, or leaves it on disk as it was.
    void Bind(int, const TooLongToRead &)
    {
        throw std::logic_error("a value too long to be read cannot be written");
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
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw DatabaseError(fmt::format("the file cannot be opened ({})", std::strerror(errno)),
                            SQLITE_CANTOPEN, errno);
    const ssize_t count = read(descriptor, start.data(), start.size());
    const int readError = errno;
    close(descriptor);
    if (count < 0)
        throw DatabaseError(fmt::format("the file cannot be read ({})", std::strerror(readError)),
                            SQLITE_IOERR, readError);
    if (start != signature)
        throw DatabaseError("the file is not a database");
}

void CheckIntegrity(sqlite3 &connection)
{
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw DatabaseError("the file is damaged");
}

// The length of a text or of bytes, from the row's header, without reading them.
std::int64_t BytesOf(sqlite3 &connection, std::int64_t row, const char *column)
{
    sqlite3_blob *opened = nullptr;
    const int result = sqlite3_blob_open(&connection, "main", "prefs", column, row, 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, sqlite3_blob_close);
    if (result != SQLITE_OK)
        throw FailureOf(connection);
    return sqlite3_blob_bytes(opened);
}

bool HasRowNumbers(sqlite3 &connection)
{
    Statement table(connection, "SELECT wr FROM pragma_table_list('prefs')");
    return table.NextRow() && table.Value(0) == StoredValue(std::int64_t{0});
}

// Every key and value, each measured before it is read. A key longer than the game writes can never be asked
// for, and is left alone; such a value is left on disk until the game writes over it.
StoredValues ReadMeasured(sqlite3 &connection)
{
    StoredValues values;
    Statement rows(connection,
                   "SELECT rowid, typeof(key) IN ('text', 'blob'), typeof(value) IN ('text', 'blob') "
                   "FROM prefs WHERE typeof(key) <> 'null' AND typeof(value) <> 'null'");
    Statement whole(connection, "SELECT key, value FROM prefs WHERE rowid = ?1");
    Statement keyOnly(connection, "SELECT key FROM prefs WHERE rowid = ?1");
    while (rows.NextRow())
    {
        const auto number = std::get<std::int64_t>(rows.Value(0));
        const auto measure = [&](int column, const char *name) {
            return rows.Value(column) == StoredValue(std::int64_t{1}) ? BytesOf(connection, number, name) : 0;
        };
        if (measure(1, "key") > longestStoredBytes)
            continue;
        const std::int64_t valueBytes = measure(2, "value");
        Statement &row = valueBytes > longestStoredBytes ? keyOnly : whole;
        row.Bind(1, StoredValue(number));
        row.NextRow();
        std::string key = row.Text(0);
        if (valueBytes > longestStoredBytes)
            values.emplace(key, TooLongToRead{valueBytes});
        else
            values.emplace(std::move(key), row.Value(1));
        row.Reset();
    }
    return values;
}

StoredValues ReadTable(sqlite3 &connection)
{
    CheckIntegrity(connection);
    // The game was stopped between creating the file and creating the table.
    if (!Statement(connection, "SELECT 1 FROM sqlite_schema").NextRow())
        return {};
    // Fails for a table of another shape, which could never be written.
    const Statement writable(connection, upsert);
    if (HasRowNumbers(connection))
        return ReadMeasured(connection);

    // A table made by hand without row numbers cannot be measured before it is read. The game never makes
    // one.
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
    const StoredValue probes[] = {std::int64_t{-1}, 5.0, std::string("12"),
                                  std::string(longestStoredBytes, 'x')};
    const std::string key = probeKey;

    Execute(connection, "BEGIN IMMEDIATE");
    try
    {
        Execute(connection, createTable);
        Statement store(connection, upsert);
        Statement read(connection, "SELECT value FROM prefs WHERE key = ?1");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?1");
        read.Bind(1, key);
        for (const StoredValue &probe : probes)
        {
            erase.Bind(1, key);
            erase.Run();
            const bool erased = !read.NextRow();
            read.Reset();
            if (!erased)
                throw DatabaseError("the table does not let the game delete", SQLITE_MISMATCH);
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
        // With no journal for this first write, a game that is killed during it leaves nothing to roll back.
        if (!HoldsData(file))
            Execute(*_connection, "PRAGMA journal_mode = OFF");
        Execute(*_connection, "PRAGMA journal_mode = WAL");
        Execute(*_connection, "PRAGMA synchronous = FULL");
        Execute(*_connection, createTable);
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
}

void Database::CheckUsable(const fs::path &file)
{
    // SQLite gives up on a longer path, and then says only that it cannot open or journal the file.
    const auto longest =
        static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - longestCompanion.size();
    const std::string path = fs::weakly_canonical(file).string();
    if (path.size() > longest)
        throw DatabaseError(
            fmt::format("its path is {} characters long, and the store can use no more than {}", path.size(),
                        longest),
            SQLITE_CANTOPEN);

    for (const char *suffix : companions)
    {
        const fs::path companion = WithSuffix(file, suffix);
        struct stat status
        {};
        if (stat(companion.c_str(), &status) != 0)
        {
            if (errno == ENOENT)
                continue;
            throw DatabaseError(fmt::format("{} beside it cannot be looked at ({})",
                                            companion.filename().string(), std::strerror(errno)),
                                SQLITE_CANTOPEN, errno);
        }
        if (!S_ISREG(status.st_mode))
            throw DatabaseError(fmt::format("{} beside it is {}", companion.filename().string(),
                                            S_ISDIR(status.st_mode) ? "a folder" : "not a plain file"),
                                SQLITE_CANTOPEN);
        // No one, root included, may write a file marked immutable or only to be appended to.
        const int descriptor = open(companion.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        const bool known = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (descriptor >= 0)
            close(descriptor);
        if (known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0)
            throw DatabaseError(
                fmt::format("{} beside it is marked never to be changed", companion.filename().string()),
                SQLITE_READONLY);
    }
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
