/*
 * Moves the content by setting its node's local position, held within the range that Travel works
 * out from both rectangles. Drags, the wheel and the position setter all go through MoveContentTo.
 * While a drag lasts, the late update measures the content's speed; afterwards it uses that speed
 * to glide until friction or a limit ends it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

#include <glm/common.hpp>

namespace gw
{
namespace
{
constexpr float wheelStep = 135;
// A glide loses its speed at this rate, per second, and ends below the slowest speed.
constexpr float glideFriction = 3;
constexpr float slowestGlide = 10;
// A press on anything faster only stops it, so that the player does not hit a button by chance.
constexpr float slowestCatch = 150;
// How quickly the measured speed follows the finger, per second.
constexpr float speedTracking = 20;
} // namespace

float ScrollView::VerticalPosition() const
{
    const Area travel = Travel();
    // The lowest position shows the top. With 300 hidden, content that has moved up by 75 gives
    // 225 / 300 = 0.75.
    return travel.Size().y > 0 ? (travel.max.y - ContentPosition().y) / travel.Size().y : 1;
}

void ScrollView::SetVerticalPosition(float position)
{
    const Area travel = Travel();
    _velocity = Vec2(0);
    MoveContentTo({ContentPosition().x, Lerp(travel.max.y, travel.min.y, position)});
}

bool ScrollView::CatchesPress()
{
    // The glide stops in either case; only the answer depends on how fast it was.
    return SqrLength(std::exchange(_velocity, Vec2(0))) > slowestCatch * slowestCatch;
}

void ScrollView::OnBeginDrag(const PointerEvent &pointer)
{
    _dragging = true;
    _lastPosition = ContentPosition();
    _grip = Viewport->ScreenToLocal(pointer.position);
}

void ScrollView::OnDrag(const PointerEvent &pointer)
{
    const Vec2 finger = Viewport->ScreenToLocal(pointer.position);
    MoveContentTo(ContentPosition() + finger - _grip);
    // Updated even when the content is held at a limit, so it follows at once when the finger
    // turns back.
    _grip = finger;
}

void ScrollView::OnEndDrag(const PointerEvent &)
{
    _dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    _velocity = Vec2(0);
    MoveContentTo(ContentPosition() + (ScrollsVertically ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelStep);
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Clock::RealFrameTime();
    if (_dragging && seconds > 0)
    {
        const Vec2 speed = (ContentPosition() - _lastPosition) / seconds;
        // Smooths out uneven frames: one of 0.02 s takes over 0.4 of the new speed, and one of
        // 0.05 s or longer all of it.
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * speedTracking));
        _lastPosition = ContentPosition();
    }
    else if (SqrLength(_velocity) > slowestGlide * slowestGlide)
    {
        const Vec2 before = ContentPosition();
        MoveContentTo(before + _velocity * seconds);
        // No movement means that a limit was reached, which ends the glide. The exponential makes
        // the decay independent of the frame rate.
        _velocity *= ContentPosition() == before ? 0 : std::exp(-glideFriction * seconds);
    }
}

void ScrollView::OnDisable()
{
    _velocity = Vec2(0);
}

Area ScrollView::Travel() const
{
    const Area window = Viewport->LocalArea();
    const Area content = Content->LocalArea();
    const Vec2 atTopLeft{window.min.x - content.min.x, window.max.y - content.max.y};
    const Vec2 hidden = glm::max(content.Size() - window.Size(), Vec2(0));
    // Content starts at the top left and can only go left or up from there, by what is hidden. If
    // nothing is hidden, both ends coincide.
    return {atTopLeft - Vec2(hidden.x, 0), atTopLeft + Vec2(0, hidden.y)};
}

Vec2 ScrollView::ContentPosition() const
{
    return Vec2(Content->GetNode().LocalPosition());
}

void ScrollView::MoveContentTo(Vec2 position)
{
    const Area travel = Travel();
    Vec3 local = Content->GetNode().LocalPosition();
    if (ScrollsHorizontally)
        local.x = std::clamp(position.x, travel.min.x, travel.max.x);
    if (ScrollsVertically)
        local.y = std::clamp(position.y, travel.min.y, travel.max.y);
    Content->GetNode().SetLocalPosition(local);
}
} // namespace gw
