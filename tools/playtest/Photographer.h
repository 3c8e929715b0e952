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
    // From now until the next picture.
    void Watch() { _session.platform.display = this; }
    const std::vector<std::string> &Taken() const { return _taken; }

    void Show(const DrawList &frame) override;

private:
    Session &_session;
    std::string _folder;
    OffscreenDisplay _film;
    bool _shutterOpen = false;
    std::vector<std::string> _taken;
};
} // namespace gw::playtest
