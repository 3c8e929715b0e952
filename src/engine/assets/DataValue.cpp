#include "engine/assets/DataValue.h"

#include "engine/core/AssetError.h"
#include "engine/core/RegularFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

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
// The deepest data holds eight levels of objects and lists. Code that walks a value nested many thousands
// deep runs the machine's stack out, so a deeper one is refused as it is read.
constexpr int deepestNesting = 64;
// The longest list of the data, and the object with the most keys, hold a few dozen; the art's manifest lists
// a few hundred sprites on one sheet. A longer one is refused as it is read, before it takes its room.
constexpr std::size_t longestList = 10'000;
// The longest number that a double can tell apart from its neighbours takes some twenty-five characters. The
// library reads a longer one in a time that grows with the square of its digits, so one of more than this is
// refused before the file is parsed.
constexpr std::size_t longestNumber = 64;
// What a refusal quotes of a file, so that the line stays short whatever the file holds.
constexpr std::size_t longestQuote = 48;

bool IsPrintable(char c)
{
    return c >= ' ' && c <= '~';
}

// Whether the bytes follow the pattern of UTF-8, lead bytes and continuations, throughout.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80            ? 1
                                   : lead >> 5 == 0b110   ? 2
                                   : lead >> 4 == 0b1110  ? 3
                                   : lead >> 3 == 0b11110 ? 4
                                                          : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t next = at + 1; next < at + length; ++next)
            if (static_cast<unsigned char>(text[next]) >> 6 != 0b10)
                return false;
        at += length;
    }
    return true;
}

// Where a byte of the file stands, as a person counts.
std::string LineAndColumn(std::string_view text, std::size_t at)
{
    const std::string_view before = text.substr(0, std::min(at, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'), column);
}

// Where the first number longer than the most starts, outside the texts, if one does.
std::optional<std::size_t> NumberLongerThan(std::string_view text, std::size_t most)
{
    constexpr std::string_view numberCharacters = "0123456789+-.eE";
    bool inText = false;
    bool escaped = false;
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        if (inText)
        {
            inText = escaped || c != '"';
            escaped = !escaped && c == '\\';
        }
        else if (numberCharacters.find(c) == std::string_view::npos)
        {
            inText = c == '"';
            run = 0;
        }
        else if (++run > most)
            return at + 1 - run;
    }
    return std::nullopt;
}

// A file saved as UTF-16 starts with its byte-order mark, or holds a zero byte beside each character.
bool LooksLikeUtf16(std::string_view text)
{
    return text.starts_with("\xff\xfe") || text.starts_with("\xfe\xff") ||
           text.substr(0, 2).find('\0') != std::string_view::npos;
}

// Builds a document from the parser's events. It appends the members of an object as they come and finds a
// key that comes again through a hash table, so that reading stays linear in the file's size whatever its
// keys. As the parser of the library does, a key that comes again takes the later value, in its first place.
// A list or an object longer than the limit, or nested deeper than it, is refused as soon as it is.
class DocumentBuilder
{
public:
    DocumentBuilder(const std::string &file, std::string_view text, Json &root)
        : _file(file), _text(text), _root(root)
    {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string &) { return Add(value); }
    bool string(std::string &value) { return Add(std::move(value)); }
    bool binary(Json::binary_t &) { return false; } // which text never holds

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string &name)
    {
        _open.back().key = std::move(name);
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t position, const std::string &lastRead,
                                  const nlohmann::detail::exception &error)
    {
        // The position counts what was read, so the byte at fault is the one before it, or the end of the
        // file. A number is at fault as a whole, from its first digit.
        const std::size_t read = error.id == numberOutOfRange ? lastRead.size() : 1;
        const std::size_t at = position >= read ? position - read : 0;
        throw AssetError(_file, fmt::format("{}: {}", LineAndColumn(_text, at),
                                            Problem(lastRead, error, at >= _text.size())));
    }

private:
    // The parser's number for a number beyond a double.
    static constexpr int numberOutOfRange = 406;

    // An object that is open, or a list, with the key of the member that comes next.
    struct Container
    {
        Json *json;
        std::string key;
        std::unordered_map<std::string, std::size_t> places;
    };

    // What the parser read last runs from the start of the last text or number, through anything after it, to
    // the byte at fault; the parser's own account of the fault only tells which kind it is.
    static std::string Problem(std::string_view lastRead, const nlohmann::detail::exception &error,
                               bool atEnd)
    {
        const std::string_view account = error.what();
        const auto says = [&](std::string_view words) {
            return account.find(words) != std::string_view::npos;
        };
        if (error.id == numberOutOfRange)
            return "holds a number too large to be read: " + DataValue::Quoted(lastRead);
        if (atEnd)
            return "ends before its data is complete";
        if (says("invalid string"))
            return IsUtf8(lastRead) ? "holds a text with a control character or a bad escape: " +
                                          DataValue::Quoted(lastRead)
                                    : "holds a byte that is not UTF-8: " + DataValue::Quoted(lastRead);
        if (says("invalid number"))
            return "holds a number that is not written right: " + DataValue::Quoted(lastRead);
        if (says("- unexpected "))
            return fmt::format("did not expect {} there", DataValue::Quoted(UnexpectedToken(lastRead)));
        const std::string_view word = BrokenWord(lastRead);
        return (IsUtf8(word) ? "holds something that is no value: " : "holds a byte that is not UTF-8: ") +
               DataValue::Quoted(word);
    }

    static constexpr std::string_view punctuation = "{}[],:";

    // A sign, a word, a text or a number that the parser read whole and found in the wrong place.
    static std::string_view UnexpectedToken(std::string_view lastRead)
    {
        if (!lastRead.empty() && punctuation.find(lastRead.back()) != std::string_view::npos)
            return lastRead.substr(lastRead.size() - 1);
        for (const std::string_view word : {"true", "false", "null"})
            if (lastRead.ends_with(word))
                return word;
        return lastRead; // a text or a number, with which what was read starts
    }

    // What was read since the last space or sign, up to the byte at which it could no longer be a value.
    static std::string_view BrokenWord(std::string_view lastRead)
    {
        // How the parser shows a line break that it read.
        constexpr std::string_view lineBreak = "<U+000A>";
        const std::string_view before = lastRead.substr(0, lastRead.empty() ? 0 : lastRead.size() - 1);
        std::size_t start = 0;
        const auto after = [&](std::size_t found, std::size_t length) {
            if (found != std::string_view::npos)
                start = std::max(start, found + length);
        };
        after(before.find_last_of(" \t"), 1);
        after(before.find_last_of(punctuation), 1);
        after(before.rfind(lineBreak), lineBreak.size());
        return lastRead.substr(start);
    }

    Json &Place(Json value)
    {
        if (_open.empty())
            return _root = std::move(value);
        Container &parent = _open.back();
        Json &json = *parent.json;
        if (json.is_array())
        {
            if (json.size() == longestList)
                Refuse(fmt::format("holds more than {} entries", longestList));
            json.push_back(std::move(value));
            return json.back();
        }
        auto &members = json.get_ref<Json::object_t &>();
        const auto [place, isNew] = parent.places.try_emplace(parent.key, members.size());
        if (!isNew)
            return (members.begin() + std::ptrdiff_t(place->second))->second = std::move(value);
        if (members.size() == longestList)
            Refuse(fmt::format("holds more than {} keys", longestList));
        // Appended without the ordered object's own search for the key, which the table above has made.
        return members.Container::emplace_back(parent.key, std::move(value)).second;
    }

    bool Add(Json value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container)
    {
        if (std::ssize(_open) == deepestNesting)
            throw AssetError(_file, fmt::format("nests lists and objects more than {} deep", deepestNesting));
        Json &json = Place(std::move(container));
        _open.push_back({&json, {}, {}});
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    // About the container that is open, named by where it stands.
    [[noreturn]] void Refuse(const std::string &problem) const
    {
        std::string path;
        for (std::size_t level = 0; level + 1 < _open.size(); ++level)
            if (_open[level].json->is_array())
                path += fmt::format("[{}]", _open[level].json->size() - 1);
            else
                path += (path.empty() ? "" : ".") + DataValue::Printable(_open[level].key);
        throw AssetError(_file, path.empty() ? problem : path + ": " + problem);
    }

    const std::string &_file;
    std::string_view _text;
    Json &_root;
    std::vector<Container> _open;
};
} // namespace

DataValue DataValue::Parse(const std::string &file)
{
    const std::string text = RegularFile::ReadAll(file, largestFile);
    if (LooksLikeUtf16(text))
        throw AssetError(file, "is written in UTF-16, and the game reads only UTF-8");
    if (const auto number = NumberLongerThan(text, longestNumber))
        throw AssetError(
            file, fmt::format("{}: holds a number too long to be read: {}", LineAndColumn(text, *number),
                              DataValue::Quoted(std::string_view(text).substr(*number, longestNumber))));
    try
    {
        auto document = std::make_shared<Document>();
        document->file = file;
        DocumentBuilder builder(file, text, document->json);
        Json::sax_parse(text, &builder);
        return {document, document->json, ""};
    }
    catch (const std::bad_alloc &)
    {
        throw AssetError(file, "cannot be read: out of memory");
    }
}

std::string DataValue::Printable(std::string_view text)
{
    std::string shown;
    for (const char c : text)
    {
        if (shown.size() >= longestQuote)
            return shown + "...";
        if (c == '"' || c == '\\')
            shown += fmt::format("\\{}", c);
        else if (IsPrintable(c))
            shown += c;
        else
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
    return shown;
}

std::string DataValue::Quoted(std::string_view text)
{
    return '"' + Printable(text) + '"';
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
    return _path.empty() ? Printable(member) : fmt::format("{}.{}", _path, Printable(member));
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
    return {_document, *_json, Printable(name)};
}

std::vector<std::string> DataValue::MemberNames() const
{
    Expect(_json->is_object(), "an object");
    std::vector<std::string> names;
    for (const auto &member : _json->items())
        names.push_back(member.key());
    return names;
}

std::vector<std::pair<std::string, DataValue>> DataValue::Members() const
{
    Expect(_json->is_object(), "an object");
    std::vector<std::pair<std::string, DataValue>> members;
    for (const auto &[name, value] : _json->items())
        members.emplace_back(name, DataValue(_document, value, PathOf(name)));
    return members;
}

std::vector<DataValue> DataValue::Elements() const
{
    Expect(_json->is_array(), "a list");
    std::vector<DataValue> elements;
    for (const Json &element : *_json)
        elements.push_back({_document, element, fmt::format("{}[{}]", _path, elements.size())});
    return elements;
}

std::size_t DataValue::Size() const
{
    Expect(_json->is_array(), "a list");
    return _json->size();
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
        Fail(fmt::format("{} is not one of {}", Quoted(name), fmt::join(names, " ")));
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
        Fail(fmt::format("there is no sprite {}", Quoted(name)));
    value = Sprite::Get(name);
}

void DataValue::Read(Template &value) const
{
    value = Templates::Find(Text());
    if (!value)
        Fail(fmt::format("there is no template {}", Quoted(Text())));
}
} // namespace gw
