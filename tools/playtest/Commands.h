#pragma once

#include "playtest/Player.h"

#include <nlohmann/json.hpp>

namespace gw::playtest
{
// The last line of a command's output.
using Report = nlohmann::ordered_json;

struct Options
{
    std::uint64_t seed = 1;
    std::optional<int> worlds;
    Policy policy = Policy::Careful;
    // The first world, counted from 1, in which a quitter quits.
    int fromWorld = 1;
    double minutes = 1;
    int count = 200;
    std::string folder;
};

// Each fills in its report, also when it ends early by throwing a Stall.
void PlayCampaign(const Options &options, Report &report);
void PlayMonkey(const Options &options, Report &report);
void KillAndCheck(const Options &options, Report &report);
void LookForLeaks(const Options &options, Report &report);
void TakeShots(const Options &options, Report &report);
void RunBench(const Options &options, Report &report);
void MeasureMerges(const Options &options, Report &report);
} // namespace gw::playtest
