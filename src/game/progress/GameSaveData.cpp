#include "game/progress/GameSaveData.h"

#include "game/config/StatFields.h"
#include "game/config/StatLimits.h"
#include "game/config/ValueRange.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <tuple>

namespace gw
{
namespace
{
// Parses straight to float: going through a double would round twice.
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

void Fields(UnitSaveData &unit, auto &&field)
{
    field("ItemType", unit.ItemType);
    field("SupportType", unit.SupportType);
    field("level", unit.level);
    field("stats", unit.stats);
}

void Fields(ShipSaveData &ship, auto &&field)
{
    field("shipType", ship.shipType);
    field("stats", ship.stats);
}

void Fields(GameStatsSaveData &stats, auto &&field)
{
    field("BonusCoinsFromWaves", stats.BonusCoinsFromWaves);
    field("FreeUnitsAtWaveStart", stats.FreeUnitsAtWaveStart);
}

void Fields(GameSaveData &document, auto &&field)
{
    field("units", document.units);
    field("ships", document.ships);
    field("gameStats", document.gameStats);
}

template <class T>
concept WholeNumber = std::same_as<T, int> || std::is_enum_v<T>;
template <class T>
concept List = std::ranges::range<T>;

// The shortest text that reads back as the same float, always with a point or an exponent.
std::string FloatText(float value)
{
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

template <class T>
std::string Write(T value)
{
    std::string parts;
    const auto append = [&](const std::string &part) { parts += parts.empty() ? part : ',' + part; };
    if constexpr (WholeNumber<T>)
        return std::to_string(static_cast<int>(value));
    else if constexpr (std::same_as<T, float>)
        return FloatText(value);
    else if constexpr (std::same_as<T, Sprite>)
        return "null";
    else if constexpr (List<T>)
    {
        for (const auto &element : value)
            append(Write(element));
        return '[' + parts + ']';
    }
    else
    {
        Fields(value, [&](std::string_view name, auto &member) {
            append(fmt::format("\"{}\":{}", name, Write(member)));
        });
        return '{' + parts + '}';
    }
}

bool HoldsInt(const Json &json)
{
    return json.is_number_integer() && json.get<double>() >= std::numeric_limits<int>::min() &&
           json.get<double>() <= std::numeric_limits<int>::max();
}

// False when the JSON is not a number of the value's kind.
template <class T>
bool ReadNumber(const Json &json, T &value)
{
    if constexpr (WholeNumber<T>)
    {
        if (HoldsInt(json))
            value = static_cast<T>(json.get<int>());
        return HoldsInt(json);
    }
    else if constexpr (std::same_as<T, float>)
    {
        if (json.is_number())
            value = json.get<float>();
        return json.is_number();
    }
    else
        return std::same_as<T, Sprite>;
}

// The game keeps one record for each kind, support type and level of item, and one for each ship.
constexpr std::size_t itemTypeCount = static_cast<std::size_t>(ItemType::Laser) + 1;
constexpr std::size_t supportTypeCount = static_cast<std::size_t>(ItemSupportType::ShieldAura) + 1;
constexpr std::size_t mostSavedUnits = itemTypeCount * supportTypeCount * itemLevelCount;
constexpr std::size_t mostSavedShips = static_cast<std::size_t>(ShipType::Type3);

// What tells one record from another. The game looks up the first record of each, so later ones are never
// used.
std::tuple<int, int, int> Identity(const UnitSaveData &unit)
{
    return {static_cast<int>(unit.ItemType), static_cast<int>(unit.SupportType), unit.level};
}

std::tuple<int> Identity(const ShipSaveData &ship)
{
    return {static_cast<int>(ship.shipType)};
}

bool IsKnown(const UnitSaveData &unit)
{
    const auto [type, supportType, level] = Identity(unit);
    return type >= 0 && type < static_cast<int>(itemTypeCount) && supportType >= 0 &&
           supportType < static_cast<int>(supportTypeCount) && level >= 0 && level < itemLevelCount;
}

bool IsKnown(const ShipSaveData &ship)
{
    return ship.shipType >= ShipType::Type1 && ship.shipType <= ShipType::Type3;
}

// The field of this name and type in a stat record.
template <class T, class Stats>
T FieldOf(Stats stats, std::string_view wanted)
{
    T found{};
    Fields(stats, [&]<class U>(std::string_view name, U &member) {
        if constexpr (std::same_as<T, U>)
            if (name == wanted)
                found = member;
    });
    return found;
}

// Reads a document and notes each place that it could not read.
class Reader
{
public:
    explicit Reader(const SaveSeeds &seeds) : _seeds(seeds) {}

    SaveReading Read(const Json &json)
    {
        SaveReading reading;
        Records(json, "units", reading.document.units, mostSavedUnits);
        Records(json, "ships", reading.document.ships, mostSavedShips);
        // The game never makes a record of its game stats, so there are none to read.
        reading.reseeded = std::move(_places);
        return reading;
    }

private:
    template <class Record>
    void Records(const Json &json, const char *name, std::vector<Record> &records, std::size_t most)
    {
        if (!json.contains(name))
            return;
        const Json &list = json[name];
        if (!list.is_array())
        {
            _places.emplace_back(name);
            return;
        }
        std::set<decltype(Identity(std::declval<Record>()))> seen;
        for (std::size_t index = 0; index < list.size(); ++index)
        {
            if (index == most)
            {
                _places.push_back(fmt::format("{} beyond the first {}", name, most));
                return;
            }
            const std::string place = fmt::format("{}[{}]", name, index);
            Record record;
            if (ReadRecord(list[index], record, place) && seen.insert(Identity(record)).second)
                records.push_back(std::move(record));
            else
                _places.push_back(place);
        }
    }

    // False for a record that is not of a kind and level that the game has. Its stats come last.
    template <class Record>
    bool ReadRecord(const Json &json, Record &record, const std::string &place)
    {
        bool known = json.is_object();
        Fields(record, [&]<class T>(const char *name, T &member) {
            if (!known || !json.contains(name))
                return;
            if constexpr (std::same_as<T, UnitStats> || std::same_as<T, ShipStats>)
            {
                known = IsKnown(record);
                if (known)
                    ReadStats(json[name], member, SeedOf(record), place + '.' + name);
            }
            else
                known = ReadNumber(json[name], member);
        });
        return known && IsKnown(record);
    }

    // A stat of the wrong kind, or beyond the stats' limits, takes the seeded value.
    template <class Stats>
    void ReadStats(const Json &json, Stats &stats, const Stats &seed, const std::string &place)
    {
        if (!json.is_object())
        {
            stats = seed;
            _places.push_back(place);
            return;
        }
        Fields(stats, [&]<class T>(std::string_view name, T &member) {
            if (!json.contains(name))
                return;
            const std::string here = fmt::format("{}.{}", place, name);
            if constexpr (std::same_as<T, MissileAttackStats>)
                ReadStats(json[name], member, FieldOf<T>(seed, name), here);
            else if (!ReadNumber(json[name], member) || !WithinRange(name, member) ||
                     StopsCycling(name, member, FieldOf<T>(seed, name)))
            {
                member = FieldOf<T>(seed, name);
                _places.push_back(here);
            }
        });
    }

    template <class T>
    static bool WithinRange(std::string_view name, T value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return StatRange(name).Hold(value);
        else
            return true;
    }

    // An item that cycles in the data keeps a pause between its cycles, as the data must: with none it would
    // fire, or mend, every frame. Items that never cycle keep the zero that they are seeded with.
    template <class T>
    static bool StopsCycling(std::string_view name, T value, T seeded)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return name == "Cooldown" && seeded >= limits::period.least && value < limits::period.least;
        else
            return false;
    }

    UnitStats SeedOf(const UnitSaveData &unit) const { return _seeds.unit ? _seeds.unit(unit) : UnitStats(); }
    ShipStats SeedOf(const ShipSaveData &ship) const { return _seeds.ship ? _seeds.ship(ship) : ShipStats(); }

    const SaveSeeds &_seeds;
    std::vector<std::string> _places;
};
} // namespace

std::string GameSaveData::ToJson() const
{
    return Write(*this);
}

std::optional<SaveReading> GameSaveData::FromJson(std::string_view text, const SaveSeeds &seeds)
{
    constexpr bool throwOnError = false;
    const Json json = Json::parse(text, nullptr, throwOnError);
    if (!json.is_object())
        return std::nullopt;
    return Reader(seeds).Read(json);
}
} // namespace gw
