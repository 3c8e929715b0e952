#include "game/progress/GameSaveData.h"

#include "game/config/StatFields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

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

// False when the JSON is not of the value's kind.
template <class T>
bool Read(const Json &json, T &value)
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
    else if constexpr (std::same_as<T, Sprite>)
        return true;
    else if constexpr (List<T>)
        return json.is_array() && std::all_of(json.begin(), json.end(), [&](const Json &element) {
                   return Read(element, value.emplace_back());
               });
    else
    {
        bool readable = json.is_object();
        Fields(value, [&](const char *name, auto &member) {
            readable = readable && (!json.contains(name) || Read(json[name], member));
        });
        return readable;
    }
}
} // namespace

std::string GameSaveData::ToJson() const
{
    return Write(*this);
}

std::optional<GameSaveData> GameSaveData::FromJson(std::string_view text)
{
    constexpr bool throwOnError = false;
    GameSaveData document;
    if (!Read(Json::parse(text, nullptr, throwOnError), document))
        return std::nullopt;
    return document;
}
} // namespace gw
