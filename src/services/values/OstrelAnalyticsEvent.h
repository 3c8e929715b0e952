#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ostrel
{
// One parameter of an analytics event: an integer, a real number or a text.
struct OstrelParam
{
    OstrelParam(std::integral auto value) : longVal(static_cast<std::int64_t>(value)) {}
    OstrelParam(std::floating_point auto value) : doubleVal(static_cast<double>(value)) {}
    OstrelParam(std::string value) : stringVal(std::move(value)) {}
    OstrelParam(const char *value) : stringVal(value ? std::optional<std::string>(value) : std::nullopt) {}

    bool operator==(const OstrelParam &) const = default;

    std::optional<std::int64_t> longVal;
    std::optional<double> doubleVal;
    std::optional<std::string> stringVal;
};

// By name, in the order given.
using OstrelParams = std::vector<std::pair<std::string, OstrelParam>>;

struct OstrelAnalyticsEvent
{
    std::string EventId;
    float Value = 0;
    OstrelParams Parameters;
};
} // namespace Ostrel
