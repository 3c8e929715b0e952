#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace gw
{
enum class Severity
{
    Info,
    Warning,
    Error
};

// The log: one line each, to standard error unless a sink is set.
class Log
{
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args &&...args)
    {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args &&...args)
    {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args &&...args)
    {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Severity severity, std::string_view line);
    // The line as standard error gets it, without its end.
    static std::string Format(Severity severity, std::string_view line);
    // Writes to standard error whatever the sink.
    static void Print(Severity severity, std::string_view line);
    // An empty sink means standard error again.
    static void SetSink(Sink sink);
};

} // namespace gw
