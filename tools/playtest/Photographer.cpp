/*
 * Saves chosen frames of a session as PNG files. The session draws to this object only while it is
 * set as the platform's display, and Show passes a frame on to the film only when the shutter is
 * open. Take and TakeBest decide when to open it, and Develop then writes the film out and
 * detaches the display.
 */
#include "playtest/Photographer.h"

#include <utility>

namespace gw::playtest
{
Photographer::Photographer(Session &session, std::string folder)
    : _session(session), _folder(std::move(folder)),
      _film(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y))
{
    std::filesystem::create_directories(_folder);
}

void Photographer::Take(const std::string &name, float afterSeconds)
{
    Watch();
    _session.Wait(afterSeconds);
    // Opened only after the wait, so the frames before it are drawn but not filmed.
    _shutterOpen = true;
    _session.Step();
    Develop(name);
}

void Photographer::TakeBest(const std::string &name, const std::function<float()> &appeal,
                            const std::function<void()> &play)
{
    // Drawing is slow, so a frame must be clearly better to be worth it.
    constexpr float margin = 1.03f;
    float best = 0;
    // Replaces any hook already set, which is not put back afterwards.
    _session.afterFrame = [&] {
        const float now = appeal();
        _session.platform.display = now < 0 ? nullptr : this;
        // After a frame rated 2.0, the next must rate above 2.06. Starting from 0, any positive
        // appeal is filmed.
        if (now > best * margin)
        {
            best = now;
            _shutterOpen = true;
        }
    };
    play();
    _session.afterFrame = nullptr;
    if (best == 0)
        throw Stall("nothing worth a picture happened for " + name);
    Develop(name);
}

void Photographer::Develop(const std::string &name)
{
    _shutterOpen = false;
    _session.platform.display = nullptr;
    _film.ReadBack().SavePng(_folder + '/' + name + ".png");
    _taken.push_back(name);
}

void Photographer::Show(const DrawList &frame)
{
    // Closes the shutter in the same step, so one opening films one frame.
    if (std::exchange(_shutterOpen, false))
        _film.Show(frame);
}
} // namespace gw::playtest
