/*
 * Checks that saved values survive restarts, kills, full disks and damaged files, and that a save
 * the game cannot use is refused or set aside without loss. Preferences holds values in memory,
 * Flush asks for them to be stored, and the end of the frame writes them to prefs.db in a
 * temporary folder. The tests prepare that file through Database, raw SQLite or a killed child
 * process, start an engine on it, and compare values, warnings, errors and the folder's bytes.
 * Small guard classes make the disk, the memory or the user's rights fail for the length of a
 * scope.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreRefused.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace gw
{
namespace
{
using namespace testing;
namespace fs = std::filesystem;

// No file can grow while this lives.
class FullDisk
{
public:
    FullDisk()
    {
        // Writing past the limit raises this signal, which ends the process by default. With it
        // ignored, the write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to 0. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

// Root may write anywhere, so it plays somebody else while this lives, to whom the folder and the file are
// open as given.
class AsSomebodyElse
{
public:
    AsSomebodyElse(fs::path folder, fs::perms folderMode, fs::perms fileMode = fs::perms(0644))
        : _folder(std::move(folder))
    {
        constexpr uid_t nobody = 65534;
        // Both modes are set before the identity changes, since only the owner or root may change
        // them. When the tests do not run as root there is no switch, and the modes bind the user
        // directly.
        if (fs::exists(_folder / "prefs.db"))
            fs::permissions(_folder / "prefs.db", fileMode);
        fs::permissions(_folder, folderMode);
        if (getuid() == 0 && seteuid(nobody) != 0)
            ADD_FAILURE() << "cannot give up root";
    }
    ~AsSomebodyElse()
    {
        // Only the effective user was changed, so the real one is still there to return to. This
        // comes before the folder's mode is restored, because somebody else may not change it.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(_folder, fs::perms::owner_all);
    }

private:
    fs::path _folder;
};

class Store : public EngineTest
{
protected:
    Store() { platform.saveFolder = folder.Path(); }

    // Replacing the engine is not a quit: what was set but never flushed is lost, so only what
    // reached the file comes back.
    void Relaunch()
    {
        ReplaceEngine();
        Start();
    }

    // Flush alone is not enough, because the writing happens as the frame ends.
    void FlushAndEndFrame()
    {
        Preferences::Flush();
        Step();
    }

    // Goes past Preferences, so the file can hold kinds of values that its setters do not write.
    // Values from earlier calls stay in the file.
    void Prepare(const StoredValues &values)
    {
        std::set<std::string> keys;
        for (const auto &[key, value] : values)
            keys.insert(key);
        Database(file).Write(keys, values);
    }

    // Leaves the files as a killed game does, with its last commit still in the write-ahead log.
    void PrepareKilledGame(std::int64_t gold)
    {
        // The child dies inside this block and so never runs the rest of the test. SIGKILL also
        // skips the destructor of the database: an orderly close would move the log into the main
        // file and delete it.
        if (fork() == 0)
        {
            Database database(file);
            database.Write({"gold"}, {{"gold", gold}});
            std::raise(SIGKILL);
        }
        // The files are complete, and the child's locks gone, only once it has ended.
        wait(nullptr);
    }

    // Runs SQL on the file as a player with a database tool could, which leaves it in SQLite's usual journal
    // mode rather than the game's.
    void Tinker(const std::string &sql)
    {
        sqlite3 *connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        char *problem = nullptr;
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &problem) != SQLITE_OK)
            ADD_FAILURE() << problem;
        sqlite3_free(problem);
        sqlite3_close(connection);
    }

    // The first column of the first row that SQL finds in the file, as text.
    std::string Query(const std::string &sql)
    {
        sqlite3 *connection = nullptr;
        // Opened read-only, so that looking at the file cannot change it.
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
        std::string found;
        if (sqlite3_step(statement) == SQLITE_ROW)
            found = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return found;
    }

    // Every file in the save folder, with its bytes.
    std::map<std::string, std::string> Contents() const
    {
        std::map<std::string, std::string> contents;
        // Anything but a regular file is listed with empty bytes, because reading a FIFO would
        // wait for a writer.
        for (const fs::directory_entry &entry : fs::directory_iterator(folder.Path()))
            contents[entry.path().filename()] =
                entry.is_regular_file() ? folder.Read(entry.path().filename()) : "";
        return contents;
    }

    // Must stay above the path below, which is initialized from it.
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
};

TEST_F(Store, WhatWasFlushedSurvivesAndNothingElse)
{
    // The characters ?, # and % have a meaning in SQLite's file URIs, so the path must reach it
    // unaltered. The folder does not exist yet either.
    platform.saveFolder = folder.Path() / "odd ?name#/50%";
    // Serves as key and as value. The quote would end an SQL literal, and the zero byte would cut
    // the text short wherever its length is not passed along.
    const std::string text = std::string("'); DROP TABLE prefs; -- ğ") + '\0' + "more";
    Start();
    Preferences::SetInt("spent", 1);
    // Stores "spent" first, so that the deletion below has a stored value to remove.
    FlushAndEndFrame();

    Preferences::Delete("spent");
    Preferences::SetFloat("whole", 5.0f);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::Flush();
    // Set after Flush but before the frame ends, and still stored with it.
    Preferences::SetText(text, text);
    Step();
    Preferences::SetInt("unflushed", 1);
    Step();
    Relaunch();

    EXPECT_FALSE(Preferences::Has("spent"));
    // A whole number stored as a float must not come back as an integer, nor the digits below as a
    // number.
    EXPECT_EQ(Preferences::GetFloat("whole"), 5.0f);
    EXPECT_EQ(Preferences::GetText("digits"), "12");
    EXPECT_TRUE(Preferences::HasText("empty"));
    EXPECT_EQ(Preferences::GetText(text), text);
    EXPECT_FALSE(Preferences::Has("unflushed"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, PausingAndQuittingStoreWhatTheirCallbacksWrite)
{
    struct Saver : Component
    {
        void OnPause(bool) override { Preferences::SetInt("paused", 1); }
        void OnQuit() override { Preferences::SetInt("quit", 1); }
        void OnDisable() override { Preferences::SetInt("closed", 1); }
    };
    // Neither round calls Flush: the engine itself must store what the callbacks set.
    for (const auto &[kind, key] :
         {std::pair{PlatformEvent::Kind::Paused, "paused"}, std::pair{PlatformEvent::Kind::Quit, "quit"}})
    {
        Start();
        Node::Create("Saver").Add<Saver>();
        Step();
        platform.Send({kind});
        Step();
        Relaunch();
        EXPECT_TRUE(Preferences::Has(key)) << key;
    }
    // Set in OnDisable, which follows OnQuit in the take-down, so the last write has to come after
    // that.
    EXPECT_TRUE(Preferences::Has("closed"));
}

TEST_F(Store, AValueThatDoesNotFitReadsAsAbsentAndIsNeverLost)
{
    // None of these can be read as an int: a text, a fraction, a number beyond 32 bits and raw
    // bytes.
    const StoredValues odd{{"text", std::string("lots")},
                           {"real", 2.5},
                           {"huge", std::int64_t{1} << 40},
                           {"bytes", std::vector<char>{0, 1}}};
    Prepare(odd);
    // 1e300 is beyond the range of a float. The other entry occupies the first name under which
    // the old "text" value would be kept.
    Prepare({{"vast", 1e300}, {"text.unreadable", std::string("older")}});
    Start();

    for (const auto &[key, value] : odd)
    {
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
        Preferences::SetInt(key, 1);
        // The second change finds the game's own 1 there, which needs no keeping, so no second
        // copy or warning comes of it.
        Preferences::SetInt(key, 2);
    }
    EXPECT_FALSE(Preferences::HasFloat("vast"));
    Preferences::Delete("vast");
    // An orderly quit stores the changes without a Flush.
    engine->Quit();
    ReplaceEngine();

    const StoredValues stored = Database::Read(file);
    // The old value of "real" moves to "real.unreadable", but that of "text" has to go to
    // "text.unreadable-2", because "text.unreadable" already holds "older".
    for (const auto &[key, value] : odd)
        EXPECT_EQ(stored.at(key + (key == "text" ? ".unreadable-2" : ".unreadable")), value) << key;
    EXPECT_EQ(stored.at("text.unreadable"), StoredValue("older"));
    EXPECT_EQ(stored.at("vast.unreadable"), StoredValue(1e300));
    // One for each of the four odd keys and one for "vast", whose old value is kept even though it
    // was deleted.
    EXPECT_THAT(warnings, SizeIs(5));
}

TEST_F(Store, ABrokenDocumentIsKeptOnlyOnce)
{
    Start();
    Preferences::SetText("save", "{oops");
    Preferences::KeepUnreadable("save");
    // Asking again for the same text makes no second copy and no second warning.
    Preferences::KeepUnreadable("save");
    Preferences::SetText("save", "{}");

    EXPECT_EQ(Preferences::GetText("save.unreadable"), "{oops");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("save.unreadable")));
}

TEST_F(Store, AnUnreadableFileIsMovedAsideUntouched)
{
    // The long text spreads the file over several pages, so that cuts and damage can fall behind
    // the first one.
    Prepare({{"gold", std::int64_t{5}}, {"long", std::string(20000, 'x')}});
    const std::string good = folder.Read("prefs.db");
    // The cuts leave one byte, part of SQLite's 100-byte header, and half of the file. The last
    // entry keeps the first 4096 bytes, so its header still looks right and the damage shows only
    // further in.
    const std::string damaged[] = {"not a database at all", good.substr(0, 1), good.substr(0, 60),
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\x7f')};
    int number = 0;
    for (const std::string &bytes : damaged)
    {
        // Files set aside in earlier rounds stay in the folder, so the second round gets "-2", the
        // third "-3" and so on.
        const std::string aside =
            ++number == 1 ? "prefs.db.unreadable" : fmt::format("prefs.db.unreadable-{}", number);
        SCOPED_TRACE(aside);
        // The engine of the round before must let go of the file before its bytes are replaced.
        ReplaceEngine();
        folder.Write("prefs.db", bytes);
        Start();

        EXPECT_FALSE(Preferences::Has("gold"));
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(folder.Read(aside), bytes);

        Preferences::SetInt("gold", number);
        FlushAndEndFrame();
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("gold"), number);
    }
}

TEST_F(Store, TheLogOfAFileThatWasEmptiedIsKeptWithIt)
{
    PrepareKilledGame(5);
    // The last commit of the killed game is in this log and not yet in the main file, so losing
    // the log would lose the gold.
    const std::string log = folder.Read("prefs.db-wal");
    folder.Write("prefs.db", "");
    Start();

    EXPECT_THAT(log, Not(IsEmpty()));
    EXPECT_EQ(folder.Read("prefs.db.unreadable-wal"), log);
}

TEST_F(Store, AKillAtAnyMomentLeavesThePriceAndThePurchaseInStep)
{
    for (int round = 0; round < 40; ++round)
    {
        // The parent's engine is replaced before the fork, so the child does not carry on with a
        // database connection opened by the parent, which SQLite forbids.
        ReplaceEngine();
        const pid_t game = fork();
        if (game == 0)
            for (Start();; FlushAndEndFrame())
            {
                Preferences::SetInt("paid", Preferences::GetInt("paid") + 10);
                Preferences::SetInt("bought", Preferences::GetInt("bought") + 1);
            }
        // The kill comes from 0 to 19.5 ms after the fork, in steps of half a millisecond, so it
        // falls at different points of starting and saving.
        usleep(round * 500);
        kill(game, SIGKILL);
        // The child must be gone, and its locks with it, before this process opens the same file.
        waitpid(game, nullptr, 0);

        Start();
        // Both values are set in the same frame and must be committed together: 3 bought means 30
        // paid. A kill before the first commit leaves 0 and 0, which agrees as well.
        EXPECT_EQ(Preferences::GetInt("paid"), Preferences::GetInt("bought") * 10);
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, AFullDiskIsReportedOnceAndTheNextFlushCatchesUp)
{
    // The gold is still in the log, so starting has to read it there while nothing can be written.
    PrepareKilledGame(5);
    int goldAtStart = 0;
    {
        const FullDisk fullDisk;
        Start();
        goldAtStart = Preferences::GetInt("gold");
        // Both flushes fail, but only the first is reported.
        for (const char *key : {"gold", "wave"})
        {
            Preferences::SetInt(key, 6);
            FlushAndEndFrame();
        }
    }
    EXPECT_EQ(goldAtStart, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));

    // Nothing new has been set, so this stores what the two failed flushes left waiting.
    FlushAndEndFrame();
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    EXPECT_EQ(Preferences::GetInt("wave"), 6);
}

TEST_F(Store, ASaveThatCannotBeWrittenIsRefusedAndLeftAsItWas)
{
    const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value";
    const std::string name = "; INSERT INTO prefs VALUES('name', 'Ann')";
    // An empty sql means an ordinary table, made through Database if the name ends in "last" and
    // by Tinker otherwise, and "garbage" is written as plain bytes. With a folderMode, the game
    // starts as somebody else under the given modes.
    struct Case
    {
        std::string name;
        std::string sql;
        std::optional<fs::perms> folderMode = {};
        fs::perms fileMode = fs::perms(0644);
        std::string why;
    };
    // Some of these tables accept a write without an error and still do not keep it: RAISE(IGNORE)
    // skips the row, a TEXT column turns 5 into '5', and a NUMERIC one turns 5.0 into 5. Such a
    // save is found out only by reading back what was written.
    const Case cases[] = {
        {"a read-only file", "", fs::perms::all, fs::perms(0444), "readonly"},
        {"a read-only file that the game wrote last", "", fs::perms::all, fs::perms(0444), "readonly"},
        {"a read-only folder", "", fs::perms(0555), fs::perms(0644), "readonly"},
        {"a read-only folder that the game wrote to last", "", fs::perms(0555), fs::perms(0644), "readonly"},
        {"an unreadable file in a read-only folder", "garbage", fs::perms(0555), fs::perms(0644),
         "Permission denied"},
        {"a column that checks its values",
         table + " CHECK(typeof(value) <> 'integer'))" + name,
         {},
         {},
         "CHECK constraint failed"},
        {"a trigger that raises",
         table +
             "); CREATE TRIGGER sealed BEFORE UPDATE ON prefs BEGIN "
             "SELECT RAISE(ABORT, 'the save is sealed'); END" +
             name,
         {},
         {},
         "the save is sealed"},
        {"a trigger that ignores new keys",
         table + "); CREATE TRIGGER deaf BEFORE INSERT ON prefs BEGIN "
                 "SELECT RAISE(IGNORE); END",
         {},
         {},
         "does not keep what the game writes"},
        {"a column that must not be null", table + ", owner NOT NULL)", {}, {}, "NOT NULL constraint failed"},
        {"a strict type", table + " BLOB) STRICT", {}, {}, "cannot store INT value in BLOB column"},
        {"a type that turns numbers into text",
         table + " TEXT)" + name,
         {},
         {},
         "does not keep what the game writes"},
        {"a column that refuses a long value",
         table + " CHECK(length(value) < 100000))" + name,
         {},
         {},
         "CHECK constraint failed"},
        {"a trigger that keeps what is deleted",
         table + "); CREATE TRIGGER kept BEFORE DELETE ON prefs BEGIN SELECT RAISE(IGNORE); END" + name,
         {},
         {},
         "does not let the game delete"},
        {"a type that turns reals into integers",
         table + " NUMERIC)" + name,
         {},
         {},
         "does not keep what the game writes"},
    };
    for (const Case &row : cases)
    {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        if (row.sql == "garbage")
            folder.Write("prefs.db", row.sql);
        else if (!row.sql.empty())
            Tinker(row.sql);
        else if (row.name.ends_with("last"))
            Prepare({{"gold", std::int64_t{5}}});
        else
            Tinker(table + ")" + name);
        const auto before = Contents();

        ReplaceEngine();
        {
            // Lives in a block of its own, so that the usual user and rights are back before the
            // folder is read again below.
            std::optional<AsSomebodyElse> player;
            if (row.folderMode)
                player.emplace(folder.Path(), *row.folderMode, row.fileMode);
            try
            {
                Start();
                ADD_FAILURE() << "the save was not refused";
            }
            catch (const SaveRefused &refusal)
            {
                EXPECT_THAT(refusal.what(), AllOf(StartsWith("cannot keep progress in " + file.string()),
                                                  HasSubstr(row.why)));
            }
        }
        // Names and bytes must both match, so a stray journal or a leftover row from the check
        // would show.
        EXPECT_TRUE(Contents() == before);
        EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(Store, ASaveThatCanBeWrittenIsPlayedOnAndNotChangedByTheCheck)
{
    const std::map<std::string, std::function<void()>> saves = {
        {"no folder yet", [&] { fs::remove_all(folder.Path()); }},
        {"no file yet", [] {}},
        {"the game's own",
         [&] {
             Prepare({{"gold", std::int64_t{5}}, {"name", std::string("12")}});
         }},
        {"a killed game's", [&] { PrepareKilledGame(5); }},
        {"one made by hand",
         [&] {
             Tinker(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB); INSERT INTO prefs VALUES('gold', 5)");
         }},
        {"one that checks only what the game never writes",
         [&] {
             // Both rules concern only a null value and an empty key, so the save must not be
             // refused just for having a check and a trigger.
             Tinker("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value IS NOT NULL)); "
                    "CREATE TRIGGER tidy BEFORE INSERT ON prefs WHEN NEW.key = '' BEGIN SELECT RAISE(ABORT, "
                    "'no'); "
                    "END; INSERT INTO prefs VALUES('gold', 5)");
         }},
    };
    for (const auto &[name, prepare] : saves)
    {
        SCOPED_TRACE(name);
        ReplaceEngine();
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        prepare();
        // Taken before the game starts, so the comparison after Start shows that trying out the
        // file left no value behind.
        const StoredValues stored = fs::exists(file) ? Database::Read(file) : StoredValues{};
        Start();
        EXPECT_EQ(Database::Read(file), stored);

        Preferences::SetInt("gold", Preferences::GetInt("gold") + 1);
        Preferences::SetFloat("whole", 5.0f);
        FlushAndEndFrame();
        Relaunch();
        // A save without a file counts from 0 to 1, the others from 5 to 6.
        EXPECT_EQ(Preferences::GetInt("gold"), stored.empty() ? 1 : 6);
        EXPECT_EQ(Preferences::GetFloat("whole"), 5.0f);
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, AFolderWhereTheFileBelongsIsSetAsideEmptyOrNot)
{
    for (const bool empty : {true, false})
    {
        SCOPED_TRACE(empty ? "empty" : "with a file in it");
        ReplaceEngine();
        fs::remove_all(folder.Path());
        // Makes prefs.db itself a folder, so no database can be opened under that name until it
        // has been moved away.
        fs::create_directories(file);
        if (!empty)
            folder.Write("prefs.db/notes", "mine");
        Start();

        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(AllOf(HasSubstr("folder"), HasSubstr("prefs.db.unreadable"))));
        EXPECT_TRUE(fs::is_directory(folder.Path() / "prefs.db.unreadable"));
        // What the folder held moves along with it.
        EXPECT_EQ(fs::exists(folder.Path() / "prefs.db.unreadable/notes"), !empty);
        Preferences::SetInt("gold", 1);
        FlushAndEndFrame();
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
    }
}

TEST_F(Store, AValueLongerThanTheGameWritesIsNeverReadAndGivesWayToWhatTheGameWrites)
{
    const auto longest = std::to_string(longestStoredBytes + 1);
    // In SQLite, printf('%.*c', n, 'x') repeats the character n times. Here n is one more than the
    // longest size the game stores, once for a value and once for a key.
    Tinker("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('gold', 5); "
           "INSERT INTO prefs VALUES('long', printf('%.*c', " +
           longest +
           ", 'x')); "
           "INSERT INTO prefs VALUES(printf('%.*c', " +
           longest + ", 'k'), 'a key of none of ours')");
    Start();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    // The key counts as present although its value is not read, so GetText falls back to "none".
    EXPECT_TRUE(Preferences::Has("long"));
    EXPECT_EQ(Preferences::GetText("long", "none"), "none");

    Preferences::SetText("long", "short");
    {
        const FullDisk fullDisk;
        // This write fails, and the replacement of the long value must then succeed on the next
        // flush.
        FlushAndEndFrame();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    FlushAndEndFrame();
    Preferences::SetText("long", "shorter");
    FlushAndEndFrame();
    Relaunch();

    EXPECT_EQ(Preferences::GetText("long"), "shorter");
    // Unlike other values that cannot be read, this one is not kept under a second name once it is
    // replaced.
    EXPECT_EQ(Query("SELECT count(*) FROM prefs WHERE key LIKE 'long.%'"), "0");
    // The row with the overlong key is left alone and causes no warning of its own.
    EXPECT_EQ(Query("SELECT count(*) FROM prefs WHERE length(key) = " + longest), "1");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("\"long\" cannot be read: it holds " + longest + " bytes")));
}

// SQLite finds no memory to spare while this lives, as on a machine that has run short of it.
class ScarceMemory
{
public:
    // A negative argument changes nothing and only returns the present limit, to be restored
    // later.
    ScarceMemory() : _usual(sqlite3_hard_heap_limit64(-1))
    {
        // One byte above what SQLite holds now, so practically its next allocation fails. The
        // limit applies to the whole process, not to one connection.
        sqlite3_hard_heap_limit64(sqlite3_memory_used() + 1);
    }
    ~ScarceMemory() { sqlite3_hard_heap_limit64(_usual); }

private:
    sqlite3_int64 _usual;
};

TEST_F(Store, AReadThatFailsForAWhileRefusesToStartAndLeavesTheSaveWhereItWas)
{
    // Leaves a log beside the file, which has to survive the failed start as well.
    PrepareKilledGame(5);
    const auto before = Contents();
    try
    {
        // Declared inside the try block, so the exception ends the shortage before the handler
        // runs.
        const ScarceMemory scarce;
        Start();
        ADD_FAILURE() << "the game started";
    }
    catch (const StoreRefused &refusal)
    {
        EXPECT_THAT(refusal.what(), AllOf(StartsWith("cannot read " + file.string() + " just now"),
                                          HasSubstr("left as it was")));
    }
    EXPECT_TRUE(Contents() == before);

    // With memory back, the same files open as usual: the failed read did not set them aside as
    // damaged.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, ASaveTooDeepForTheStoreIsRefusedByNameAndNothingIsMoved)
{
    Prepare({{"gold", std::int64_t{5}}});
    fs::path deep = folder.Path() / "deep";
    // Six parts of 99 letters and their separators add 600 characters, while each part stays below
    // the usual 255-byte limit for a single name.
    for (int part = 0; part < 6; ++part)
        deep /= std::string(99, 'd');
    fs::create_directories(deep.parent_path());
    fs::create_directory(deep);
    // The database is made under the short path and then moved, as it could not be opened down
    // there.
    fs::rename(file, deep / "prefs.db");
    const std::string saved = folder.Read(fs::relative(deep / "prefs.db", folder.Path()));
    platform.saveFolder = deep;

    try
    {
        Start();
        ADD_FAILURE() << "the save was not refused";
    }
    catch (const SaveRefused &refusal)
    {
        // The message has to shorten the path: its beginning and the file name appear, but not the
        // whole of it.
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr("/deep/ddd"), HasSubstr("/prefs.db (its path is"),
                                          Not(HasSubstr(deep.string()))));
        EXPECT_LT(std::string_view(refusal.what()).size(), 400u);
    }
    EXPECT_EQ(folder.Read(fs::relative(deep / "prefs.db", folder.Path())), saved);
    // Only prefs.db is there, with no journal beside it and no copy set aside.
    EXPECT_THAT(std::vector(fs::directory_iterator(deep), fs::directory_iterator()), SizeIs(1));
    EXPECT_THAT(warnings, IsEmpty());
}

// Marks a file so that no one, root included, may change it, for as long as this lives.
class Immutable
{
public:
    explicit Immutable(fs::path file) : _file(std::move(file)) { Mark(FS_IMMUTABLE_FL); }
    ~Immutable() { Mark(0); }

private:
    // The call replaces the file's whole set of flags, so 0 takes the mark off again. Linux asks
    // for the CAP_LINUX_IMMUTABLE capability to change this one, and not every file system has it.
    void Mark(int flags) const
    {
        const int descriptor = open(_file.c_str(), O_RDONLY);
        if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0)
            ADD_FAILURE() << "cannot mark " << _file;
        close(descriptor);
    }

    fs::path _file;
};

TEST_F(Store, AJournalOrALogThatCanNeverBeWrittenIsRefusedWithoutWaitingOnIt)
{
    enum class Kind
    {
        Fifo,
        Folder,
        Device,
        Immutable
    };
    // Two journal modes, three companion files and four kinds of obstacle make 24 rounds. A
    // companion is tried in both modes, even in the one that does not use it.
    for (const std::string mode : {"delete", "wal"})
        for (const std::string companion : {"-journal", "-wal", "-shm"})
            for (const Kind kind : {Kind::Fifo, Kind::Folder, Kind::Device, Kind::Immutable})
            {
                SCOPED_TRACE(mode + companion + std::to_string(static_cast<int>(kind)));
                fs::remove_all(folder.Path());
                fs::create_directory(folder.Path());
                Tinker(
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('gold', 5); "
                    "PRAGMA journal_mode = " +
                    mode);
                const fs::path beside = fs::path(file).concat(companion);
                // Ends with each round and so clears the flag. Otherwise remove_all could not
                // delete the file at the start of the next round.
                std::optional<Immutable> marked;
                switch (kind)
                {
                case Kind::Fifo:
                    // Opening a FIFO for reading normally waits until there is a writer, so a game
                    // that simply opened it would hang here.
                    mkfifo(beside.c_str(), 0644);
                    break;
                case Kind::Folder:
                    fs::create_directory(beside);
                    break;
                case Kind::Device:
                    // The device accepts every write and keeps nothing, so a journal in it could
                    // not restore anything.
                    fs::create_symlink("/dev/null", beside);
                    break;
                case Kind::Immutable:
                    // Written before it is marked, since it cannot be created or changed
                    // afterwards.
                    folder.Write(beside.filename(), "");
                    marked.emplace(beside);
                    break;
                }
                const auto before = Contents();

                ReplaceEngine();
                // The inner handler checks the message and throws the same exception on, so that
                // the macro still sees its type.
                EXPECT_THROW(
                    {
                        try
                        {
                            Start();
                        }
                        catch (const SaveRefused &refusal)
                        {
                            EXPECT_THAT(refusal.what(), HasSubstr("(prefs.db" + companion + " beside it is"));
                            throw;
                        }
                    },
                    SaveRefused);
                EXPECT_TRUE(Contents() == before);
            }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, ASecondCopyIsRefusedWithoutTouchingAnything)
{
    SaveFile firstCopy(folder.Path());
    // Comes before the folder is recorded, so whatever the first copy creates by reading counts as
    // already there.
    firstCopy.Read();
    const auto before = Contents();

    EXPECT_THROW(Start(), StoreInUse);
    // Lets go of the refused engine first, so the comparison also covers what its destruction
    // might do to the files. The first copy stays open throughout.
    ReplaceEngine();
    EXPECT_TRUE(Contents() == before);
}
} // namespace
} // namespace gw
