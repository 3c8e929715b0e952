/*
 * Turns zero-based world and wave indices into names and passes each report to the one current
 * receiver, which writes to the log until SetReceiver replaces it.
 */
#include "game/run/PublisherReports.h"

#include "engine/core/Log.h"

namespace gw
{
namespace
{
class LoggingReceiver final : public PublisherReports::Receiver
{
    void OnGameStarted(std::string_view world, std::string_view wave) override
    {
        Log::Info("[Publisher] Game started: {}, {}", world, wave);
    }

    void OnGameFinished(bool levelComplete, float score, std::string_view world,
                        std::string_view wave) override
    {
        Log::Info("[Publisher] Game {}: {}, {}, score {}", levelComplete ? "completed" : "failed", world,
                  wave, score);
    }
};

std::unique_ptr<PublisherReports::Receiver> currentReceiver = std::make_unique<LoggingReceiver>();

std::string WorldDimension(int worldIndex)
{
    // Indices count from 0 and names from 1: index 0 gives World1.
    return fmt::format("World{}", worldIndex + 1);
}

std::string WaveDimension(int waveIndex)
{
    return fmt::format("Wave{}", waveIndex + 1);
}
} // namespace

void PublisherReports::SetReceiver(std::unique_ptr<Receiver> receiver)
{
    // The former receiver is destroyed here. The new one must not be null, as the reports call it
    // unchecked.
    currentReceiver = std::move(receiver);
}

void PublisherReports::GameStarted(int worldIndex, int waveIndex)
{
    // The names are temporaries, so a receiver must copy them if it keeps them past the call.
    currentReceiver->OnGameStarted(WorldDimension(worldIndex), WaveDimension(waveIndex));
}

void PublisherReports::GameFinished(bool levelComplete, float score, int worldIndex, int waveIndex)
{
    currentReceiver->OnGameFinished(levelComplete, score, WorldDimension(worldIndex),
                                    WaveDimension(waveIndex));
}
} // namespace gw
