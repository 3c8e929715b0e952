/*
 * Builds the whole game configuration from a folder of JSON files and holds it for the rest of the
 * program. A loader goes through the files in order of dependence and runs each record's table of
 * fields on a reader, which fills the members and remembers what is wrong until the record is
 * finished. Names that refer to other records become pointers into the catalogues already filled.
 * The first error ends the load, and only a configuration that was read to its end replaces the
 * current one.
 */
#include "game/config/GameConfig.h"

#include "engine/assets/DataValue.h"
#include "engine/core/AssetError.h"
#include "game/config/ConfigFields.h"
#include "game/config/RecordReader.h"
#include "game/enemies/strategies/AttackStrategySO.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>
#include <utility>

namespace gw
{
namespace
{
// Owns the configuration that Current returns. A second Load destroys the earlier one, so
// references to it must not be kept across a load.
std::unique_ptr<GameConfig> current;

// Fills a configuration from its data files. Read has an overload for each kind of field.
class Loader
{
public:
    Loader(GameConfig &config, std::filesystem::path folder) : _config(config), _folder(std::move(folder)) {}

    // A file refers only to the ones before it.
    void LoadAll()
    {
        // Names are looked up while a file is read, so the order matters: were bag_items.json read
        // before items.json, its ItemConfig names would find nothing and fail. Bags are likewise
        // checked against the bag items.
        LoadCatalogue("items.json", _config.items);
        LoadCatalogue("bag_items.json", _config.bagItems);
        LoadCatalogue("bags.json", _config.bags);
        LoadCatalogue("ships.json", _config.ships);
        LoadCatalogue("enemies.json", _config.enemies);
        LoadWorlds();
        Read(DataValue::Parse(_folder / "skill_tree.json"), _config.skillTree);
    }

private:
    // What a record's table of fields is run on: it reads them from one object of the data.
    class ObjectReader final : public RecordReader
    {
    public:
        // Every member of the object counts as unknown until a table asks for it; whatever is left
        // at the end is a field that no table knows.
        ObjectReader(Loader &loader, const DataValue &object)
            : _loader(loader), _object(object), _unknown(object.MemberNames())
        {}

        void operator()(std::string_view name, auto &&value)
        {
            // An absent member leaves the value as it stands: the record's default or, in a
            // ByLevel list, what the level before it had.
            if (const auto member = _object.Member(name))
                _loader.Read(*member, value);
            // The name is struck off whether or not the value was there. An item may thus use
            // "attackType" or "type"; if it has both, "type" wins, as its table asks for that
            // last.
            std::erase(_unknown, name);
        }

        // The range applies to the value that the record ends up with, so that a field left out cannot
        // bring in a default that play cannot do with.
        template <class T>
        void operator()(std::string_view name, T &value, ValueRange range)
        {
            (*this)(name, value);
            // An enemy's turnSpeed starts at 0 and its range at 1, so a first level that leaves it
            // out is refused.
            if (!range.Hold(value))
                Check(name, false, RangeProblem<T>(range));
        }

        // A list that is too long is left unread, so that the length is what the error names.
        void operator()(std::string_view name, auto &value, MostEntries most)
        {
            const auto member = _object.Member(name);
            if (!member || member->Size() <= most.count)
                return (*this)(name, value);
            // The plain read is skipped here, so the name must be struck off by hand, or Finish
            // would call the field unknown instead of too long.
            std::erase(_unknown, name);
            Check(name, false, fmt::format("must hold at most {} entries", most.count));
        }

        void Required(std::string_view name, auto &&value, auto... ranges)
        {
            (*this)(name, value, ranges...);
            // Presence is asked of the data, not of the value, since a default cannot be told from
            // the same value written out. Types without empty(), such as ByLevel, need only be
            // present.
            Check(name, _object.Member(name).has_value(), "is missing");
            if constexpr (requires { value.empty(); })
                Check(name, !value.empty(), "must not be empty");
        }

        void Check(std::string_view name, bool holds, std::string problem)
        {
            // Only the first broken rule is kept, and the table runs on so that every known name
            // gets struck off. Later rules therefore see records that may be incomplete, and a
            // table must test a pointer before it follows it.
            if (!holds && !_brokenRule)
                _brokenRule.emplace(name, std::move(problem));
        }

        // A misspelt field comes first, as it is the likely cause of any broken rule.
        void Finish() const
        {
            // Nothing that Check noted is reported before this call, so each reader must be
            // finished once its table has run.
            if (!_unknown.empty())
                Fail(_unknown.front(), "is not a field of this record");
            if (_brokenRule)
                Fail(_brokenRule->first, _brokenRule->second);
        }

        // A virtual function cannot be a template, so these give code that knows only RecordReader
        // one function for each type, with the same bookkeeping as the tables get.
        void Field(std::string_view name, bool &value) override { (*this)(name, value); }
        void Field(std::string_view name, int &value) override { (*this)(name, value); }
        void Field(std::string_view name, float &value) override { (*this)(name, value); }
        void Field(std::string_view name, std::string &value) override { (*this)(name, value); }
        void Field(std::string_view name, Template &value) override { (*this)(name, value); }
        void Field(std::string_view name, int &value, ValueRange range) override
        {
            (*this)(name, value, range);
        }
        void Field(std::string_view name, float &value, ValueRange range) override
        {
            (*this)(name, value, range);
        }
        [[noreturn]] void Fail(std::string_view field, const std::string &problem) const override
        {
            _object.Fail(field, problem);
        }

    private:
        Loader &_loader;
        const DataValue &_object;
        std::vector<std::string> _unknown;
        // Holds strings of its own, as a table may pass a name that was formatted for the call
        // alone, such as "levelStats[2].Cooldown".
        std::optional<std::pair<std::string, std::string>> _brokenRule;
    };

    template <class T>
    static std::string RangeProblem(ValueRange range)
    {
        // Plain numbers are sorted out first because they have no range_value_t; what remains is
        // taken to be a list and is worded by its elements.
        if constexpr (std::is_integral_v<T>)
            return fmt::format("must be a whole number from {} to {}", range.least, range.most);
        else if constexpr (std::is_floating_point_v<T>)
            return fmt::format("must be a number from {} to {}", range.least, range.most);
        else if constexpr (std::is_integral_v<std::ranges::range_value_t<T>>)
            return fmt::format("must hold whole numbers from {} to {}", range.least, range.most);
        else
            return fmt::format("must hold numbers from {} to {}", range.least, range.most);
    }

    template <class Record>
    void LoadCatalogue(std::string_view file, Catalogue<Record> &catalogue)
    {
        for (const auto &[name, data] : DataValue::Parse(_folder / file).Members())
        {
            // The record joins the catalogue before it is read, so the checks against others will
            // also come upon the record itself.
            Record &record = catalogue.Add(name);
            Read(data, record);
            CheckAgainstOthers(data, record);
        }
    }

    // One file for each world, played in the order of their names.
    void LoadWorlds()
    {
        const std::filesystem::path folder = _folder / "worlds";
        // The set puts the files in order, as a directory is listed in none. Names compare as
        // text: "world10" comes before "world2", so numbers in them need leading zeros.
        std::set<std::filesystem::path> files;
        // A missing folder gives an empty listing instead of an exception, and so ends in the same
        // "holds no world" error as an empty one.
        std::error_code noFolder;
        for (const auto &entry : std::filesystem::directory_iterator(folder, noFolder))
            if (entry.path().extension() == ".json")
                files.insert(entry.path());
        if (files.empty())
            throw AssetError(folder, "holds no world");

        // The parsed files are kept because the order can be judged only once all are read, and an
        // error then has to point into one of them.
        std::vector<DataValue> data;
        for (const std::filesystem::path &file : files)
        {
            data.push_back(DataValue::Parse(file));
            Read(data.back(), _config.worlds.Add(file.stem()));
        }
        CheckWorldOrder(folder, {files.begin(), files.end()}, data);
    }

    // The worlds' indices count up from 0 in the order of the files. Where files are missing before a world,
    // it and every world after it stand the same number of places before their indices. Where only this
    // world's index is off, or nothing follows it to tell, this world's index is the one at fault.
    void CheckWorldOrder(const std::filesystem::path &folder, const std::vector<std::filesystem::path> &files,
                         const std::vector<DataValue> &data) const
    {
        const std::vector<const WorldConfig *> worlds = _config.worlds.All();
        for (std::size_t place = 0; place < worlds.size(); ++place)
        {
            const int index = worlds[place]->worldIndex;
            if (std::cmp_equal(index, place))
                continue;
            // With indices 0, 2, 3 the second world is 1 ahead and so is the third, so the folder
            // lacks world 1. With 0, 2, 2 the third is 0 ahead, so the second file is told that it
            // must be 1.
            const std::ptrdiff_t missing = index - std::ptrdiff_t(place);
            const auto shiftedAlike = [&](std::size_t later) {
                return worlds[later]->worldIndex - std::ptrdiff_t(later) == missing;
            };
            const auto later = std::views::iota(place + 1, worlds.size());
            // The test for an empty rest is needed because all_of holds for no elements, which
            // would blame the folder whenever the last index is too high.
            if (missing > 0 && !later.empty() && std::ranges::all_of(later, shiftedAlike))
                throw AssetError(folder, fmt::format("holds no world of worldIndex {}, to come before {}",
                                                     place, files[place].filename().string()));
            data[place].Fail("worldIndex",
                             fmt::format("must be {}, the file's place among the worlds", place));
        }
    }

    // Chosen for records that have no such rule; an overload that names the record's type is
    // preferred to this template.
    void CheckAgainstOthers(const DataValue &, const auto &) {}

    // What its strategy does decides what each level must name.
    void CheckAgainstOthers(const DataValue &data, const EnemyConfig &enemy)
    {
        // The strategy can be followed because it is a required field: a record without one has
        // already failed in Read.
        if (!enemy.attackStrategy->FiresBullets())
            return;
        // Levels inherit from the one before, so a bulletPrefab named in the first level serves
        // them all.
        for (std::size_t level = 0; level < enemy.levels.size(); ++level)
            if (!enemy.levels[level].bulletPrefab)
                data.Fail(fmt::format("levels[{}].bulletPrefab", level),
                          "is missing, as the kind fires bullets");
    }

    void CheckAgainstOthers(const DataValue &data, const BSGridItemConfig &item)
    {
        // The search gives the first item with the ID. Of two items with ConfigID 7 the first
        // finds itself and passes; the second finds the first and fails.
        if (FirstBagItemWithId(item.ConfigID) != &item)
            data.Fail("ConfigID", "is taken by another item");
    }

    void CheckAgainstOthers(const DataValue &data, const BSGridConfig &bag)
    {
        // A bag's items name their kind by number, not by catalogue name, so reading them resolves
        // nothing and the number is checked here.
        for (const auto &item : bag.InitialState.ItemStates)
            if (!FirstBagItemWithId(item->ConfigID))
                data.Fail("InitialState.ItemStates",
                          fmt::format("no item has the ConfigID {}", item->ConfigID));
    }

    const BSGridItemConfig *FirstBagItemWithId(int id) const
    {
        const auto items = _config.bagItems.All();
        const auto found = std::ranges::find(items, id, &BSGridItemConfig::ConfigID);
        return found == items.end() ? nullptr : *found;
    }

    // Takes what no other overload fits: values that DataValue reads itself, then enumerations by
    // name, then records, which need a Fields table.
    template <class T>
    void Read(const DataValue &data, T &value)
    {
        if constexpr (requires { data.Read(value); })
            data.Read(value);
        else if constexpr (std::is_enum_v<T>)
            value = Named<T>(data, data.Text());
        else
        {
            ObjectReader reader(*this, data);
            Fields(value, reader);
            reader.Finish();
        }
    }

    template <class T>
    void Read(const DataValue &data, std::vector<T> &list)
    {
        // A list in the data replaces the one already there, defaults included, rather than adding
        // to it.
        list.clear();
        for (const DataValue &element : data.Elements())
            Read(element, list.emplace_back());
    }

    template <class T, std::size_t Count>
    void Read(const DataValue &data, std::array<T, Count> &list)
    {
        auto slot = list.begin();
        for (const DataValue &element : data.Elements(Count))
            Read(element, *slot++);
    }

    template <class List>
    void Read(const DataValue &data, ByLevel<List> &list)
    {
        if constexpr (requires { list.levels.resize(0); })
            list.levels.resize(data.Elements().size());
        // Declared outside the loop so that it carries over: if the first level sets moveSpeed to
        // 2 and the second gives only maxHP, the second also moves at 2. Each level's rules are
        // checked on this merged result.
        typename List::value_type level;
        auto slot = list.levels.begin();
        for (const DataValue &element : data.Elements(list.levels.size()))
        {
            Read(element, level);
            *slot++ = level;
        }
    }

    // The stats are held to the same limits in the data as in the save.
    void Read(const DataValue &data, UnitStats &stats) { ReadStats(data, stats); }
    void Read(const DataValue &data, ShipStats &stats) { ReadStats(data, stats); }
    void Read(const DataValue &data, MissileAttackStats &stats) { ReadStats(data, stats); }

    template <class Stats>
    void ReadStats(const DataValue &data, Stats &stats)
    {
        ObjectReader reader(*this, data);
        // The stats' table gives only names and members, so the limit for each number is looked up
        // by its name and added on the way to the reader.
        Fields(stats, [&]<class T>(std::string_view name, T &value) {
            if constexpr (std::is_arithmetic_v<T>)
                reader(name, value, StatRange(name));
            else
                reader(name, value);
        });
        reader.Finish();
    }

    void Read(const DataValue &data, std::shared_ptr<BSGridItemState> &item)
    {
        item = std::make_shared<BSGridItemState>();
        Read(data, *item);
    }

    void Read(const DataValue &data, std::shared_ptr<AttackStrategySO> &strategy)
    {
        ObjectReader reader(*this, data);
        // The strategy's fields are read through the RecordReader interface, so unknown names and
        // broken rules still come out in Finish.
        strategy = ReadAttackStrategy(reader);
        reader.Finish();
    }

    // Is left unread where the bag's size is refused, so that the size is what the error names.
    void Read(const DataValue &data, CellDrawing &drawing)
    {
        // The size was copied when the bag's table reached InitialState, so that table must read
        // Dimension first.
        if (!IsCellSize(drawing.dimension))
            return;
        constexpr std::string_view marks[] = {"#", ".", "o", "x"}; // by CellContentType
        const auto rows = data.Elements(static_cast<std::size_t>(drawing.dimension.y));
        for (int y = 0; y < drawing.dimension.y; ++y)
        {
            // Rows are drawn from the top but y counts from the bottom: in a bag 3 high, y 0 is
            // the third row of text and y 2 the first.
            const DataValue &row = rows.rbegin()[y];
            const std::string text = row.Text();
            // Checked before the cells are cut out, so that each substr below yields exactly one
            // character.
            if (std::ssize(text) != drawing.dimension.x)
                row.Fail(fmt::format("must be {} cells wide", drawing.dimension.x));
            for (int x = 0; x < drawing.dimension.x; ++x)
            {
                const auto content = static_cast<CellContentType>(row.Choose(text.substr(x, 1), marks));
                // Cells are added row by row from the bottom: in a bag 4 wide, cell (1, 2) is the
                // tenth.
                drawing.state.CellStates.push_back(
                    std::make_shared<BSGridCellState>(BSGridCellState{content, {x, y}}));
            }
        }
    }

    // An offer is a list of its items.
    void Read(const DataValue &data, RerollData &offer)
    {
        // An offer is a bare list without a table, so its limits are checked here and fail at
        // once; 12 items pass and 13 do not.
        if (data.Size() > longestOffer.count)
            data.Fail(fmt::format("must hold at most {} entries", longestOffer.count));
        Read(data, offer.itemSpecs);
        if (offer.itemSpecs.empty())
            data.Fail("must not be empty");
    }

    // "cannon", or with a level above the first, "cannon Level2".
    void Read(const DataValue &data, RerollItemSpec &spec)
    {
        const std::string text = data.Text();
        // The first space ends the item's name, so a bag item with a space in its name could not
        // be offered. Without a space, substr takes the whole text and the level keeps its
        // default.
        const std::size_t space = text.find(' ');
        spec.itemConfig = Named(data, text.substr(0, space), _config.bagItems);
        if (space != std::string::npos)
            spec.level = Named<RerollItemLevel>(data, text.substr(space + 1));
        // Levels count from 0: Level3 is number 2 and needs an item with at least three
        // LevelSprites.
        if (static_cast<std::size_t>(spec.level) >= spec.itemConfig->LevelSprites.size())
            data.Fail("the item has no such level");
    }

    void Read(const DataValue &data, const ItemConfig *&item)
    {
        item = Named(data, data.Text(), _config.items);
    }
    void Read(const DataValue &data, const BSGridConfig *&bag)
    {
        bag = Named(data, data.Text(), _config.bags);
    }
    void Read(const DataValue &data, const PlayerShipConfig *&ship)
    {
        ship = Named(data, data.Text(), _config.ships);
    }
    void Read(const DataValue &data, const EnemyConfig *&enemy)
    {
        enemy = Named(data, data.Text(), _config.enemies);
    }

    template <class Enum>
    static Enum Named(const DataValue &data, const std::string &name)
    {
        // Choose gives the name's place in the list, which is the member's number.
        return static_cast<Enum>(data.Choose(name, MemberNames<Enum>()));
    }

    template <class Record>
    static const Record *Named(const DataValue &data, const std::string &name, Catalogue<Record> &catalogue)
    {
        const Record *record = catalogue.Find(name);
        // Fail does not return, so callers may follow the pointer without a test.
        if (!record)
            data.Fail(fmt::format("nothing is named {}", DataValue::Quoted(name)));
        return record;
    }

    GameConfig &_config;
    std::filesystem::path _folder;
};
} // namespace

GameConfig &GameConfig::Load(const std::string &folder)
{
    // The records point at one another, so the configuration is built on the heap, where handing
    // over its ownership does not move it.
    auto config = std::make_unique<GameConfig>();
    Loader(*config, folder).LoadAll();
    // Reached only if nothing threw; after a failed load, Current still gives the earlier
    // configuration, if there was one.
    current = std::move(config);
    return *current;
}

GameConfig &GameConfig::Current()
{
    if (!current)
        throw std::logic_error("the configuration has not been loaded");
    return *current;
}
} // namespace gw
