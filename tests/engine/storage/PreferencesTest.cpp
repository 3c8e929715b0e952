#include "engine/storage/Preferences.h"

#include "engine/storage/Database.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreInUse.h"
#include "platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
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
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

// Root may write anywhere, so it plays somebody else while this lives.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder))
    {
        constexpr uid_t nobody = 65534;
        fs::permissions(_folder, fs::perms(0555));
        if (getuid() == 0 && seteuid(nobody) != 0)
            ADD_FAILURE() << "cannot give up root";
    }
    ~ReadOnlyFolder()
    {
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

    void Relaunch()
    {
        ReplaceEngine();
        Start();
    }

    void FlushAndEndFrame()
    {
        Preferences::Flush();
        Step();
    }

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
        if (fork() == 0)
        {
            Database database(file);
            database.Write({"gold"}, {{"gold", gold}});
            std::raise(SIGKILL);
        }
        wait(nullptr);
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "prefs.db";
};

TEST_F(Store, WhatWasFlushedSurvivesAndNothingElse)
{
    platform.saveFolder = folder.Path() / "odd ?name#/50%";
    const std::string text = std::string("'); DROP TABLE prefs; -- ğ") + '\0' + "more";
    Start();
    Preferences::SetInt("spent", 1);
    FlushAndEndFrame();

    Preferences::Delete("spent");
    Preferences::SetFloat("whole", 5.0f);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::Flush();
    Preferences::SetText(text, text);
    Step();
    Preferences::SetInt("unflushed", 1);
    Step();
    Relaunch();

    EXPECT_FALSE(Preferences::Has("spent"));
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
    EXPECT_TRUE(Preferences::Has("closed"));
}

TEST_F(Store, AValueThatDoesNotFitReadsAsAbsentAndIsNeverLost)
{
    const StoredValues odd{{"text", std::string("lots")},
                           {"real", 2.5},
                           {"huge", std::int64_t{1} << 40},
                           {"bytes", std::vector<char>{0, 1}}};
    Prepare(odd);
    Prepare({{"vast", 1e300}, {"text.unreadable", std::string("older")}});
    Start();

    for (const auto &[key, value] : odd)
    {
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
        Preferences::SetInt(key, 1);
        Preferences::SetInt(key, 2);
    }
    EXPECT_FALSE(Preferences::HasFloat("vast"));
    Preferences::Delete("vast");
    engine->Quit();
    ReplaceEngine();

    const StoredValues stored = Database::Read(file);
    for (const auto &[key, value] : odd)
        EXPECT_EQ(stored.at(key + (key == "text" ? ".unreadable-2" : ".unreadable")), value) << key;
    EXPECT_EQ(stored.at("text.unreadable"), StoredValue("older"));
    EXPECT_EQ(stored.at("vast.unreadable"), StoredValue(1e300));
    EXPECT_THAT(warnings, SizeIs(5));
}

TEST_F(Store, ABrokenDocumentIsKeptOnlyOnce)
{
    Start();
    Preferences::SetText("save", "{oops");
    Preferences::KeepUnreadable("save");
    Preferences::KeepUnreadable("save");
    Preferences::SetText("save", "{}");

    EXPECT_EQ(Preferences::GetText("save.unreadable"), "{oops");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("save.unreadable")));
}

TEST_F(Store, AnUnreadableFileIsMovedAsideUntouched)
{
    Prepare({{"gold", std::int64_t{5}}, {"long", std::string(20000, 'x')}});
    const std::string good = folder.Read("prefs.db");
    const std::string damaged[] = {"not a database at all", good.substr(0, 1), good.substr(0, 60),
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\x7f')};
    int number = 0;
    for (const std::string &bytes : damaged)
    {
        const std::string aside =
            ++number == 1 ? "prefs.db.unreadable" : fmt::format("prefs.db.unreadable-{}", number);
        SCOPED_TRACE(aside);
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
        ReplaceEngine();
        const pid_t game = fork();
        if (game == 0)
            for (Start();; FlushAndEndFrame())
            {
                Preferences::SetInt("paid", Preferences::GetInt("paid") + 10);
                Preferences::SetInt("bought", Preferences::GetInt("bought") + 1);
            }
        usleep(round * 500);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Start();
        EXPECT_EQ(Preferences::GetInt("paid"), Preferences::GetInt("bought") * 10);
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Store, AFullDiskIsReportedOnceAndTheNextFlushCatchesUp)
{
    PrepareKilledGame(5);
    int goldAtStart = 0;
    {
        const FullDisk fullDisk;
        Start();
        goldAtStart = Preferences::GetInt("gold");
        for (const char *key : {"gold", "wave"})
        {
            Preferences::SetInt(key, 6);
            FlushAndEndFrame();
        }
    }
    EXPECT_EQ(goldAtStart, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));

    FlushAndEndFrame();
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    EXPECT_EQ(Preferences::GetInt("wave"), 6);
}

TEST_F(Store, AReadOnlyFolderIsReadAndPlayedFromMemory)
{
    Prepare({{"gold", std::int64_t{5}}});
    fs::permissions(file, fs::perms(0644));
    const ReadOnlyFolder readOnly(folder.Path());
    Start();

    Preferences::SetInt("gold", Preferences::GetInt("gold") + 1);
    FlushAndEndFrame();
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Store, AnUnreadableFileThatCannotBeMovedYetIsNotWrittenOver)
{
    folder.Write("prefs.db", "garbage");
    fs::permissions(file, fs::perms(0666));
    {
        const ReadOnlyFolder readOnly(folder.Path());
        Start();
        Preferences::SetInt("gold", 1);
        FlushAndEndFrame();
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    FlushAndEndFrame();
    Relaunch();
    EXPECT_EQ(folder.Read("prefs.db.unreadable"), "garbage");
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(Store, ASecondCopyIsRefusedWithoutTouchingAnything)
{
    SaveFile firstCopy(folder.Path());
    firstCopy.Read();

    EXPECT_THROW(Start(), StoreInUse);
    ReplaceEngine();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}
} // namespace
} // namespace gw
