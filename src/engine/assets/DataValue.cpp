#include "engine/assets/DataValue.h"

#include "engine/core/AssetError.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace gw
{
using Json = nlohmann::ordered_json;

struct DataValue::Document
{
    std::string file;
    Json json;
};

DataValue::DataValue(std::shared_ptr<const Document> document, const Json &json, std::string path)
    : _document(std::move(document)), _json(&json), _path(std::move(path))
{}

namespace
{
// Many times the largest data file. A larger one is refused before its bytes take any memory.
constexpr std::uintmax_t largestFile = 16 << 20;
// The deepest data holds eight levels of objects and lists. Parsing a file nested many thousands deep runs
// the machine's stack out, so a deeper one is refused before it is parsed.
constexpr int deepestNesting = 64;

// Counts only the brackets outside texts, so it holds for any text that the parser would take.
bool NestsDeeperThan(std::string_view text, int most)
{
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text)
        if (inText)
        {
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
        }
        else if (c == '"')
            inText = true;
        else if ((c == '[' || c == '{') && ++depth > most)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    return false;
}
} // namespace

DataValue DataValue::Parse(const std::string &file)
{
    const std::string text = RegularFile::ReadAll(file, largestFile);
    if (NestsDeeperThan(text, deepestNesting))
        throw AssetError(file, fmt::format("nests lists and objects more than {} deep", deepestNesting));
    try
    {
        const auto document = std::make_shared<const Document>(Document{file, Json::parse(text)});
        return {document, document->json, ""};
    }
    catch (const Json::exception &error)
    {
        throw AssetError(file, error.what());
    }
    catch (const std::bad_alloc &)
    {
        throw AssetError(file, "cannot be read: out of memory");
    }
}

void DataValue::Fail(const std::string &problem) const
{
    throw AssetError(_document->file, _path.empty() ? problem : _path + ": " + problem);
}

void DataValue::Fail(std::string_view member, const std::string &problem) const
{
    throw AssetError(_document->file, PathOf(member) + ": " + problem);
}

void DataValue::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        Fail(fmt::format("must be {}", what));
}

std::string DataValue::PathOf(std::string_view member) const
{
    return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

std::optional<DataValue> DataValue::Member(std::string_view name) const
{
    Expect(_json->is_object(), "an object");
    const auto member = _json->find(std::string(name));
    if (member == _json->end())
        return std::nullopt;
    return DataValue(_document, *member, PathOf(name));
}

DataValue DataValue::At(std::string_view name) const
{
    std::optional<DataValue> member = Member(name);
    if (!member)
        Fail(name, "is missing");
    return *std::move(member);
}

DataValue DataValue::Called(std::string name) const
{
    return {_document, *_json, std::move(name)};
}

std::vector<std::string> DataValue::MemberNames() const
{
    Expect(_json->is_object(), "an object");
    std::vector<std::string> names;
    for (const auto &member : _json->items())
        names.push_back(member.key());
    return names;
}

std::vector<DataValue> DataValue::Elements() const
{
    Expect(_json->is_array(), "a list");
    std::vector<DataValue> elements;
    for (const Json &element : *_json)
        elements.push_back({_document, element, fmt::format("{}[{}]", _path, elements.size())});
    return elements;
}

std::vector<DataValue> DataValue::Elements(std::size_t count) const
{
    std::vector<DataValue> elements = Elements();
    Expect(elements.size() == count, fmt::format("a list of {}", count));
    return elements;
}

std::string DataValue::Text() const
{
    Expect(_json->is_string(), "a text");
    return _json->get<std::string>();
}

int DataValue::Choose(std::string_view name, std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end())
        Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, " ")));
    return static_cast<int>(found - names.begin());
}

void DataValue::Read(bool &value) const
{
    Expect(_json->is_boolean(), "true or false");
    value = _json->get<bool>();
}

void DataValue::Read(int &value) const
{
    Expect(_json->is_number_integer() && std::abs(_json->get<double>()) <= std::numeric_limits<int>::max(),
           "a whole number");
    value = _json->get<int>();
}

void DataValue::Read(float &value) const
{
    Expect(_json->is_number() && std::abs(_json->get<double>()) <= std::numeric_limits<float>::max(),
           "a number");
    value = _json->get<float>();
}

std::int64_t DataValue::Whole(std::int64_t least, std::int64_t most) const
{
    // An unsigned number too large for the signed type would wrap into the range.
    const bool inRange = _json->is_number_unsigned()
                             ? _json->get<std::uint64_t>() <= std::uint64_t(most)
                             : _json->is_number_integer() && _json->get<std::int64_t>() <= most;
    Expect(inRange && _json->get<std::int64_t>() >= least,
           most == std::numeric_limits<std::int64_t>::max()
               ? fmt::format("a whole number of at least {}", least)
               : fmt::format("a whole number from {} to {}", least, most));
    return _json->get<std::int64_t>();
}

void DataValue::Read(Int2 &value) const
{
    const auto parts = Elements(2);
    parts[0].Read(value.x);
    parts[1].Read(value.y);
}

void DataValue::Read(Color &value) const
{
    const auto parts = Elements(4);
    parts[0].Read(value.r);
    parts[1].Read(value.g);
    parts[2].Read(value.b);
    parts[3].Read(value.a);
}

void DataValue::Read(Sprite &value) const
{
    const std::string name = Text();
    if (!Sprite::Exists(name))
        Fail(fmt::format("there is no sprite \"{}\"", name));
    value = Sprite::Get(name);
}

void DataValue::Read(Template &value) const
{
    value = Templates::Find(Text());
    if (!value)
        Fail(fmt::format("there is no template \"{}\"", Text()));
}
} // namespace gw
