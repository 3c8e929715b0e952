/*
 * Queues scripted input and hands it to the engine at the start of a frame, while a made-up clock
 * moves on by a fixed step.
 */
#include "platform/HeadlessPlatform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiRect.h"
#include "platform/Folders.h"

namespace gw
{
Vec2 ScreenPointOf(const Node &node)
{
    const UiRect *rect = node.Get<UiRect>();
    return rect ? rect->ScreenArea().Center() : Vec2(Camera::Main()->WorldToScreen(node.Position()));
}

HeadlessPlatform::HeadlessPlatform() : assetFolder(FindAssetFolder()) {}

void HeadlessPlatform::Tap(Vec2 point)
{
    Press(point);
    Release(point);
}

void HeadlessPlatform::TurnWheel(Vec2 point, float notches)
{
    MovePointer(point);
    Send({.kind = PlatformEvent::Kind::Wheel, .point = point, .wheel = notches});
}

void HeadlessPlatform::TypeKey(char key)
{
    Send({.kind = PlatformEvent::Kind::KeyPress, .key = key});
    Send({.kind = PlatformEvent::Kind::KeyRelease, .key = key});
}

float HeadlessPlatform::BeginFrame(std::vector<PlatformEvent> &events)
{
    // Appends, so events already in the caller's list stay ahead, and the queue keeps its order.
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
    // Rounded frame by frame: a sixtieth of a second adds 16,667 microseconds.
    unixMicroseconds += std::llround(frameSeconds * 1e6);
    return frameSeconds;
}
} // namespace gw
