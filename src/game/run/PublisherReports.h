#pragma once

#include <memory>
#include <string_view>

namespace gw
{
// Tells the publisher how far players get: a start at every port, and a finish for every wave that is cleared
// or lost. The reports go to the log unless another receiver is installed.
class PublisherReports
{
public:
    class Receiver
    {
    public:
        virtual ~Receiver() = default;

        virtual void OnGameStarted(std::string_view world, std::string_view wave) = 0;
        virtual void OnGameFinished(bool levelComplete, float score, std::string_view world,
                                    std::string_view wave) = 0;
    };

    static void SetReceiver(std::unique_ptr<Receiver> receiver);

    static void GameStarted(int worldIndex, int waveIndex);
    static void GameFinished(bool levelComplete, float score, int worldIndex, int waveIndex);
};
} // namespace gw
