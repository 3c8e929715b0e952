/*
 * Reads an SVG picture for baking: its measures come from attributes found by text search, its
 * pixels from rsvg-convert. The constructor parses the file and hashes its text, and Render names
 * the cached picture after that hash, so it is drawn again only when the text changes. Faults
 * found in parsing are thrown on with the file's path in front.
 */
#include "Drawing.h"

#include "engine/assets/SheetFormat.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace gw::bake
{
namespace
{

namespace fs = std::filesystem;

// The text of one element's opening tag.
class Tag
{
public:
    Tag(std::string_view svg, std::size_t inside)
    {
        // `inside` may be any position within the tag. A search that found nothing hands in npos,
        // which rfind accepts and the check then refuses.
        const std::size_t start = svg.rfind('<', inside);
        if (inside == svg.npos || start == svg.npos)
            throw std::runtime_error("not an SVG picture");
        _text = svg.substr(start, svg.find('>', inside) - start);
        // With commas and white space as spaces and one kind of quote, Text needs a single form to
        // search for, and Numbers can read lists such as 0,0,64,64.
        std::ranges::replace_if(
            _text, [](unsigned char c) { return std::isspace(c) || c == ','; }, ' ');
        std::ranges::replace(_text, '\'', '"');
    }

    std::optional<std::string> Text(std::string_view attribute) const
    {
        // The space in front keeps a name from matching the end of a longer one, such as x in
        // data-x.
        const std::string opening = fmt::format(" {}=\"", attribute);
        const std::size_t found = _text.find(opening);
        if (found == _text.npos)
            return std::nullopt;
        const std::size_t start = found + opening.size();
        return _text.substr(start, _text.find('"', start) - start);
    }

    std::vector<double> Numbers(std::string_view attribute, std::size_t count,
                                const std::string &fallback = "") const
    {
        std::istringstream words(Text(attribute).value_or(fallback));
        const std::vector<double> numbers(std::istream_iterator<double>(words), {});
        // Reading stops at the first word that is no number. In 4px it stops before the end, so
        // the value is refused although the count is right.
        if (numbers.size() != count || !words.eof())
            throw std::runtime_error(fmt::format("{} must hold {} plain number(s)", attribute, count));
        return numbers;
    }

private:
    std::string _text;
};

bool RunRenderer(const fs::path &svg, const fs::path &png)
{
    // The list must end with a null pointer. No shell is involved, so paths with spaces need no
    // quotes.
    const char *arguments[] = {"rsvg-convert", "--output", png.c_str(), svg.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char **>(arguments), environ) != 0)
        throw std::runtime_error("cannot run rsvg-convert");
    int status = 0;
    // A status of 0 means a normal exit with code 0; a signal or another code counts as failure.
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

std::string ReadFile(const fs::path &file)
{
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

Drawing::Drawing(fs::path file, std::string name) : _file(std::move(file)), _name(std::move(name))
{
    const std::string svg = ReadFile(_file);
    _fingerprint = std::hash<std::string>()(svg);
    try
    {
        Parse(svg);
    }
    catch (const std::runtime_error &fault)
    {
        throw std::runtime_error(fmt::format("{}: {}", _file.string(), fault.what()));
    }
}

void Drawing::Parse(const std::string &svg)
{
    const Tag root(svg, svg.find("<svg"));
    const std::vector<double> view = root.Numbers("viewBox", 4);
    const double left = view[0], top = view[1], width = view[2], height = view[3];
    if (!(std::min(width, height) >= sheet_format::smallestSpriteSide))
        throw std::runtime_error(
            fmt::format("the viewBox must be at least {} each way", sheet_format::smallestSpriteSide));

    // Given in viewBox coordinates but stored from the top left corner, as the points are. For a
    // viewBox of -32 -32 64 64 the default is 0 0, stored as 32 32.
    const std::vector<double> pivot =
        root.Numbers("data-pivot", 2, fmt::format("{} {}", left + width / 2, top + height / 2));
    _sheet = root.Text("data-sheet").value_or(sheet_format::mainSheet);
    _metrics = {{"size", {width, height}},
                {"pivot", {pivot[0] - left, pivot[1] - top}},
                {"border", root.Numbers("data-border", 4, "0 0 0 0")},
                {"points", nlohmann::json::array()}};

    constexpr std::string_view marker = "data-point=";
    // Each match lies inside its element's tag, which is all that Tag needs. Starting at + 1 keeps
    // the search from finding the same one again.
    for (std::size_t at = svg.find(marker); at != svg.npos; at = svg.find(marker, at + 1))
    {
        const Tag point(svg, at);
        _metrics["points"].push_back({point.Text("data-point").value_or(""),
                                      point.Numbers("data-x", 1)[0] - left,
                                      point.Numbers("data-y", 1)[0] - top});
    }
}

Picture Drawing::Render(const fs::path &cache) const
{
    const fs::path folder = cache / _name;
    const fs::path png = folder / fmt::format("{:x}.png", _fingerprint);
    if (!fs::exists(png))
    {
        const fs::path unfinished = folder / "unfinished.png";
        // Removes pictures of earlier texts. Drawings that share a cache need different names, or
        // they would clear each other's folders.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!RunRenderer(_file, unfinished))
            throw std::runtime_error(_file.string() + ": malformed SVG");
        // The final name appears only after the renderer has succeeded, so an interrupted run
        // leaves nothing that a later one would take for a finished picture.
        fs::rename(unfinished, png);
    }
    return Picture::FromPng(png);
}

} // namespace gw::bake
