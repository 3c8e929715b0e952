#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace gw
{
namespace
{
Log::Sink currentSink;
}

void Log::Write(Severity severity, std::string_view line)
{
    if (currentSink)
        currentSink(severity, line);
    else
        Print(severity, line);
}

std::string Log::Format(Severity severity, std::string_view line)
{
    std::string text = severity == Severity::Error     ? "error: "
                       : severity == Severity::Warning ? "warning: "
                                                       : "";
    text += line;
    // A stored text that is quoted in a message must not start a line of its own.
    std::ranges::replace(text, '\n', ' ');
    return text;
}

void Log::Print(Severity severity, std::string_view line)
{
    const std::string text = Format(severity, line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Log::SetSink(Sink sink)
{
    currentSink = std::move(sink);
}
} // namespace gw
