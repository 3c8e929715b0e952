#include "engine/core/PrintableLine.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

namespace gw
{
namespace
{
// Stands for the middle of a text that is too long.
constexpr std::string_view leftOut = " ... ";

std::string Printed(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    if (code == '\n' || code == '\r' || code == '\t')
        return " ";
    if (code < ' ' || code > '~')
        return fmt::format("\\x{:02X}", code);
    return std::string(1, byte);
}

// As much of the start of the text as prints in `room` characters, and how many of its bytes that is.
std::pair<std::string, std::size_t> PrintedStart(std::string_view text, std::size_t room)
{
    std::string printed;
    std::size_t shown = 0;
    for (; shown < text.size(); ++shown)
    {
        const std::string piece = Printed(text[shown]);
        if (printed.size() + piece.size() > room)
            break;
        printed += piece;
    }
    return {printed, shown};
}

std::string PrintedEnd(std::string_view text, std::size_t room)
{
    std::vector<std::string> pieces;
    std::size_t length = 0;
    for (auto byte = text.rbegin(); byte != text.rend(); ++byte)
    {
        std::string piece = Printed(*byte);
        if (length + piece.size() > room)
            break;
        length += piece.size();
        pieces.push_back(std::move(piece));
    }
    std::string printed;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        printed += *piece;
    return printed;
}
} // namespace

std::string PrintableLine(std::string_view text)
{
    const auto [whole, shown] = PrintedStart(text, longestPrintedLine);
    if (shown == text.size())
        return whole;
    // The start names the file and the end says what went wrong, so two thirds go to the one and the rest to
    // the other. Since the whole did not fit, the two cannot overlap.
    const std::size_t room = longestPrintedLine - leftOut.size();
    const std::string start = PrintedStart(text, room * 2 / 3).first;
    return start + std::string(leftOut) + PrintedEnd(text, room - start.size());
}
} // namespace gw
