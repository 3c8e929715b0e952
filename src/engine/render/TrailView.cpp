#include "engine/render/TrailView.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace gw
{
void TrailView::Clear()
{
    _points.clear();
    _ages.clear();
}

void TrailView::Paint(Painter &painter)
{
    painter.Band(_points, width, stroke, GetInk());
}

void TrailView::OnEnable()
{
    Drawable::OnEnable();
    Clear();
}

void TrailView::OnLateUpdate()
{
    if (!Renderer::IsDrawing())
        return Clear();

    const float seconds = Clock::FrameTime();
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        _points[i] += drift * seconds;
        _ages[i] += seconds;
    }
    if (_emitting)
        Extend();
    Expire();
}

// The head stays on the node; it is left behind as a point once it is far enough from the one before.
void TrailView::Extend()
{
    if (_points.size() < 2 || Distance(_points[0], _points[1]) >= minPointDistance)
    {
        _points.emplace(_points.begin());
        _ages.emplace(_ages.begin());
    }
    _points.front() = GetNode().Position();
    _ages.front() = 0;
}

// The tail slides toward the next point, so that the trail does not shorten in jumps.
void TrailView::Expire()
{
    while (!_ages.empty() && _ages.back() > lifetime)
    {
        const std::size_t tail = _ages.size() - 1;
        if (tail > 0 && _ages[tail - 1] < lifetime)
        {
            const float expired = (_ages[tail] - lifetime) / (_ages[tail] - _ages[tail - 1]);
            _points[tail] = Lerp(_points[tail], _points[tail - 1], expired);
            _ages[tail] = lifetime;
            return;
        }
        _points.pop_back();
        _ages.pop_back();
    }
}
} // namespace gw
