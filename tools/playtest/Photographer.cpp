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
    _shutterOpen = true;
    _session.Step();
    _session.platform.display = nullptr;
    _film.ReadBack().SavePng(_folder + '/' + name + ".png");
    _taken.push_back(name);
}

void Photographer::Show(const DrawList &frame)
{
    if (std::exchange(_shutterOpen, false))
        _film.Show(frame);
}
} // namespace gw::playtest
