/*
 * Holds the listed drawables and, on each Draw, sorts them by place and has them paint into one
 * frame for the display. Before that it tells the nodes of watched drawables when they have left
 * the main camera's view. Reports and the expiry of debug lines go on without a display.
 */
#include "engine/render/Renderer.h"

#include "engine/Platform.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Guarded.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

#include <utility>

namespace gw
{
Renderer::Renderer(Platform &platform) : _platform(platform)
{
    Atlas::UseFolder(platform.AssetFolder() + "/art");
    if (platform.GetDisplay())
        Atlas::Current();
}

bool Renderer::IsDrawing()
{
    return Current()._platform.GetDisplay() != nullptr;
}

void Renderer::Draw()
{
    ReportDepartures();
    _debugLines.Expire();
    if (Display *display = _platform.GetDisplay())
    {
        Paint();
        display->Show(_frame);
    }
}

void Renderer::List(Drawable &drawable)
{
    drawable._slot = static_cast<int>(_drawables.size());
    _drawables.push_back(&drawable);
}

// Fills the gap with the last drawable, so nothing else moves: removing slot 1 of 4 puts slot 3
// there. The list's order is free to change because Paint sorts its own queue. The slot is cleared
// last, as the drawable may itself be the last one.
void Renderer::Unlist(Drawable &drawable)
{
    if (drawable._slot == Drawable::unlisted)
        return;
    Drawable *last = _drawables.back();
    _drawables[drawable._slot] = last;
    last->_slot = drawable._slot;
    _drawables.pop_back();
    drawable._slot = Drawable::unlisted;
}

void Renderer::Watch(Drawable &drawable)
{
    if (std::ranges::none_of(_watched,
                             [&drawable](const Watched &each) { return each.drawable == &drawable; }))
        _watched.push_back({drawable});
}

void Renderer::ReportDepartures()
{
    std::erase_if(_watched, [](const Watched &each) { return !each.drawable; });
    // A report may add to the list.
    for (std::size_t i = 0; i < _watched.size(); ++i)
    {
        const Ref<Camera> camera = Camera::Main();
        const Drawable &drawable = *_watched[i].drawable;
        const bool inView = camera && drawable.IsRunning() && camera->Sees(drawable.WorldBounds());
        // Stores the new state and tests the old, so a report goes out only on the change from
        // seen to unseen. Having no camera, or not running, counts as unseen.
        if (std::exchange(_watched[i].inView, inView) && !inView)
            drawable.GetNode().SendLeftView();
    }
}

void Renderer::Paint()
{
    const Camera *camera = Camera::Main().Get();
    _queue.clear();
    // Without a camera, only drawables placed on the screen are queued.
    for (Drawable *drawable : _drawables)
        if (const Drawable::Place place = drawable->GetPlace(); place.onScreen || camera)
            _queue.push_back({place, drawable});
    std::ranges::sort(_queue, {}, &Queued::place);

    _frame.background = ToBytes(camera ? camera->background : colors::black);
    Painter painter(_frame);
    for (const Queued &queued : _queue)
    {
        // Begun anew for each drawable, so opacity or clips left by one do not reach the next.
        painter.Begin(queued.place.onScreen ? nullptr : camera);
        Guarded([&] { queued.drawable->Paint(painter); });
    }
    // Painted after the queue, so debug lines lie over everything.
    if (camera)
    {
        painter.Begin(camera);
        _debugLines.Paint(painter);
    }
}
} // namespace gw
