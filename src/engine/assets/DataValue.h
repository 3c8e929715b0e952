#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>

namespace gw
{
// A value in a data file. It knows where it stands, so whatever is wrong with it becomes an AssetError that
// names the file and the field.
class DataValue
{
public:
    // The whole of a file.
    static DataValue Parse(const std::string &file);
    // Text of a file as a refusal may quote it: printable ASCII, with any other byte escaped like \xff, and
    // cut short, so that one line holds the refusal whatever the file holds.
    static std::string Printable(std::string_view text);
    // The same between quotes.
    static std::string Quoted(std::string_view text);

    [[noreturn]] void Fail(const std::string &problem) const;
    // About a member of this object, which may be absent.
    [[noreturn]] void Fail(std::string_view member, const std::string &problem) const;

    std::optional<DataValue> Member(std::string_view name) const;
    // A member that must be there.
    DataValue At(std::string_view name) const;
    // The same value, known in messages by this name rather than by where it stands.
    DataValue Called(std::string name) const;
    std::vector<std::string> MemberNames() const;
    // Each member with its name, in the order of the file.
    std::vector<std::pair<std::string, DataValue>> Members() const;
    std::vector<DataValue> Elements() const;
    // How many entries a list holds.
    std::size_t Size() const;
    std::vector<DataValue> Elements(std::size_t count) const;
    std::string Text() const;
    // The place of `name` among the `names`.
    int Choose(std::string_view name, std::span<const std::string_view> names) const;

    void Read(bool &value) const;
    void Read(int &value) const;
    void Read(float &value) const;
    // A whole number that the reader sizes or places things by, so it must lie in the range given.
    std::int64_t Whole(std::int64_t least, std::int64_t most) const;
    void Read(std::string &value) const { value = Text(); }
    void Read(Int2 &value) const;  // [x, y]
    void Read(Color &value) const; // [r, g, b, a]
    // By name.
    void Read(Sprite &value) const;
    void Read(Template &value) const;

private:
    struct Document;

    DataValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json &json, std::string path);
    void Expect(bool holds, std::string_view what) const;
    std::string PathOf(std::string_view member) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json *_json;
    std::string _path;
};
} // namespace gw
