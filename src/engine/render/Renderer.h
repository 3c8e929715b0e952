#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingLayers.h"

namespace gw
{
class Platform;

// Knows every running camera and drawable, and turns them into the frame that the platform shows.
class Renderer : public System<Renderer>
{
public:
    // With a display, throws AssetError when the baked art is missing or damaged.
    explicit Renderer(Platform &platform);

    // False while the platform has no display. What only changes the picture can then be skipped.
    static bool IsDrawing();

    // Once a frame, after the late updates and the layout.
    void Draw();

private:
    friend class Camera;
    friend class Drawable;

    struct Queued
    {
        Drawable::Place place;
        Drawable *drawable;
    };

    struct Watched
    {
        Ref<Drawable> drawable;
        bool inView = false;
    };

    void List(Drawable &drawable);
    void Unlist(Drawable &drawable);
    void Watch(Drawable &drawable);
    void ReportDepartures();
    void Paint();

    Platform &_platform;
    SortingLayers _layers;
    DebugLines _debugLines;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Drawable *> _drawables;
    std::vector<Watched> _watched;
    std::vector<Queued> _queue;
    DrawList _frame;
};
} // namespace gw
