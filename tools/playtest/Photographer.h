#pragma once

#include "platform/OffscreenDisplay.h"
#include "playtest/Session.h"

namespace gw::playtest
{
// Takes pictures of a session with the real renderer, at the full size of the logical screen.
class Photographer final : public Display
{
public:
    Photographer(Session &session, std::string folder);
    ~Photographer() override { _session.platform.display = nullptr; }

    // Particles and trails exist only while the game is drawn, so it is watched for a while first.
    void Take(const std::string &name, float afterSeconds = 0);
    // Films while `play` runs, and keeps the frame that appealed most. A negative appeal stops the film.
    void TakeBest(const std::string &name, const std::function<float()> &appeal,
                  const std::function<void()> &play);
    // From now until the next picture.
    void Watch() { _session.platform.display = this; }
    const std::vector<std::string> &Taken() const { return _taken; }

    void Show(const DrawList &frame) override;

private:
    void Develop(const std::string &name);

    Session &_session;
    std::string _folder;
    OffscreenDisplay _film;
    bool _shutterOpen = false;
    std::vector<std::string> _taken;
};
} // namespace gw::playtest
