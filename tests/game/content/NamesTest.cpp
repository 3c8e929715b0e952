/*
 * Loads the shipped scenes and templates, and compares string literals found in the game's source
 * text with the art, templates and sound recipes on disk. The literals come from a
 * regular-expression scan of the sources, so a name put together at run time is seen only as far
 * as its literal part goes. The remaining tests start the game on an installation with one sprite
 * missing, and let the weapons fire at a target at each level.
 */
#include "game/support/GameTest.h"

#include "content/Content.h"
#include "content/NeededSprites.h"
#include "engine/assets/Sprite.h"
#include "engine/core/AssetError.h"
#include "engine/scene/Scenes.h"
#include "game/enemies/EnemyController.h"
#include "game/feedback/SoundManager.h"
#include "game/run/SceneNames.h"
#include "game/sea/Island.h"
#include "platform/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace gw
{
namespace
{
namespace fs = std::filesystem;
using namespace testing;

const fs::path project = GUNWALE_PROJECT;

// What the pattern's first group matches anywhere in the game's own code, includes aside.
std::set<std::string> InSources(const std::string &pattern)
{
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const char *folder : {"src/game", "src/content"})
        for (const fs::directory_entry &file : fs::recursive_directory_iterator(project / folder))
        {
            // A directory entry gives an empty path, which fails to open, so the loop below reads
            // nothing from it.
            std::ifstream text(file.is_regular_file() ? file.path() : fs::path());
            for (std::string line; std::getline(text, line);)
                if (line.find('"') != std::string::npos && !line.starts_with("#include"))
                    for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
                         ++match)
                        found.insert((*match)[1]);
        }
    return found;
}

// Whatever is asked for by name exists. A missing sprite or animation state logs an error, and a missing
// template throws, so most of these tests need only use everything once.
class Names : public GameTest
{};

TEST_F(Names, EverySceneAndTemplateBuildsOnTheShippedData)
{
    ReplaceEngine();
    AddContent();
    Start();
    for (const std::string_view scene : {std::string_view("Splash"), mainMenuScene, gameScene})
    {
        Scenes::Load(scene);
        Step(2);
    }

    for (const Template &recipe : Templates::InFolder(""))
    {
        Node &node = recipe.Instantiate();
        // Instantiating alone does not initialise an island, so that is done by hand before it is
        // destroyed.
        if (const Ref<Island> island = node.Get<Island>())
            island->Init(0, 0);
        node.Destroy();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << recipe.Name();
    }
}

TEST_F(Names, EveryPathInTheCodeIsASpriteOrATemplate)
{
    std::set<std::string> known;
    // A drawing is known by its path below the art folder without the extension:
    // assets/art/ui/icon_coin.svg becomes "ui/icon_coin".
    for (const fs::directory_entry &file : fs::recursive_directory_iterator(project / "assets/art"))
        if (file.path().extension() == ".svg")
            known.insert(file.path().lexically_relative(project / "assets/art").replace_extension());
    for (const Template &recipe : Templates::InFolder(""))
        known.insert(recipe.Name());

    // Matches only literals made wholly of lower-case letters, digits, underscores and slashes,
    // with a folder in front. "art/sheets.json" is left out because of its dot.
    const std::set<std::string> paths = InSources(R"re("([a-z_]+/[a-z0-9_/]*)")re");
    // If the scan found nothing, the loop below would pass without checking a single path.
    ASSERT_THAT(paths, Contains("ui/icon_coin"));
    for (const std::string &path : paths)
    {
        // The code appends the rest to a stem.
        const bool isStem = path.ends_with('_') || path.ends_with('/');
        const auto fits = [&](const std::string &name) {
            // A stem such as "ui/icon_" passes as soon as one known name starts with it, so its
            // other completions are not checked here.
            return isStem ? name.starts_with(path) : name == path;
        };
        EXPECT_TRUE(std::ranges::any_of(known, fits)) << path;
    }
}

// Those that are checked as the art is loaded, so that art without one is refused before the first screen.
TEST_F(Names, EverySpriteThatTheCodeNamesIsRequiredAtTheStart)
{
    const std::vector<std::string> needed = NeededSprites();
    const std::set<std::string> required(needed.begin(), needed.end());
    for (const std::string &path : InSources(R"re("([a-z_]+/[a-z0-9_/]*)")re"))
    {
        // Templates and stems match the same pattern without being sprites, so they are passed
        // over. A misspelt sprite is passed over too, and is left to the test above.
        if (Sprite::Exists(path))
        {
            EXPECT_THAT(required, Contains(path));
        }
    }
    for (const std::string &name : required)
        EXPECT_TRUE(Sprite::Exists(name)) << name;
}

TEST_F(Names, ArtWithoutASpriteThatTheCodeDrawsIsRefusedAtTheStart)
{
    // The shipped installation, but for a manifest that has lost the deck's cell.
    const fs::path shipped = platform.assetFolder;
    const TemporaryFolder damaged;
    // Nothing else here makes the art folder, which has to exist before links can be put into it.
    damaged.Write("art/sheets.json", "");
    const auto linkAllBut = [](const fs::path &from, const fs::path &to, const char *except) {
        for (const fs::directory_entry &entry : fs::directory_iterator(from))
            if (entry.path().filename() != except)
                fs::create_symlink(entry.path(), to / entry.path().filename());
    };
    // "art" is left out because that name is already taken by a real folder. Linking it whole
    // would also send the manifest written below into the shipped one.
    linkAllBut(shipped, damaged.Path(), "art");
    linkAllBut(shipped / "art", damaged.Path() / "art", "sheets.json");
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(shipped / "art/sheets.json"));
    for (nlohmann::json &sheet : manifest)
    {
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json &sprite : sheet["sprites"])
            if (sprite["name"] != "bag/cell")
                kept.push_back(sprite);
        sheet["sprites"] = kept;
    }
    damaged.Write("art/sheets.json", manifest.dump());

    // The folder has to change before the content is added, so that AddContent meets the damaged
    // manifest.
    platform.assetFolder = damaged.Path();
    ReplaceEngine();
    EXPECT_THAT([] { AddContent(); },
                ThrowsMessage<AssetError>(StrEq((damaged.Path() / "art/sheets.json").string() +
                                                ": there is no sprite \"bag/cell\", which the game draws")));
}

TEST_F(Names, TheCodePlaysExactlyTheClipsThatHaveRecipes)
{
    std::set<std::string> recipes;
    for (const fs::directory_entry &file : fs::directory_iterator(project / "assets/sounds"))
        if (file.path().extension() == ".recipe")
            recipes.insert(file.path().stem());
    // The alternatives stand in a non-capturing group, which keeps the clip's name as the first
    // group that InSources collects.
    const std::set<std::string> played =
        InSources(R"re((?:SoundManager::Play\(|PlayClip\(|Sound\{|sound = \{)"(\w+)")re");
    // Equality works both ways: a clip without a recipe fails, and so does a recipe that no code
    // plays.
    EXPECT_EQ(played, recipes);

    StartRun();
    for (const std::string &clip : played)
        SoundManager::Play(clip);
    EXPECT_THAT(warnings, Each(Not(HasSubstr("Sound not found"))));
}

TEST_F(Names, EveryWeaponHasItsAnimationAtEveryLevel)
{
    for (const char *weapon :
         {"cannon", "machine_gun", "big_cannon", "sniper", "laser", "drone", "helicopter", "fighter_jet"})
        for (int level = 0; level < itemLevelCount; ++level)
        {
            SCOPED_TRACE(weapon + (" at level " + std::to_string(level + 1)));
            Relaunch();
            storedAtStart = {{"FTUECompleted", 1}};
            StartCalmBattleWith(weapon, level);
            const Ref<EnemyController> target = Spawn("gunboat", {7, 0, 7});
            const int health = target->CurrentHP();
            // The first shot may kill the target, which empties the reference, so that is asked
            // before its health is read.
            EXPECT_TRUE(StepUntil([&] { return !target || target->CurrentHP() < health; }));
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
}
} // namespace
} // namespace gw
