/*
 * Runs an engine on the headless platform and sorts its log lines by severity into lists. Stepping
 * starts the engine on demand, and gestures are pointer calls on the platform with frames run
 * between them.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

namespace gw
{
namespace
{
MATCHER_P2(IsWithin, expected, tolerance, "")
{
    return Distance(arg, expected) <= tolerance;
}
} // namespace

EngineTest::EngineTest()
{
    // Set before the engine exists, so that lines logged while it is built are caught.
    Log::SetSink([this](Severity severity, std::string_view line) {
        (severity == Severity::Error     ? _errors
         : severity == Severity::Warning ? warnings
                                         : infos)
            .emplace_back(line);
    });
    engine.emplace(platform);
}

EngineTest::~EngineTest()
{
    // The engine goes while the sink still listens, so errors from its shutdown count too. The
    // sink holds `this` and must not outlive the fixture.
    engine.reset();
    Log::SetSink({});
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::Start()
{
    if (!std::exchange(_started, true))
        engine->Start();
}

void EngineTest::Step(int frames)
{
    Start();
    for (int i = 0; i < frames; ++i)
        engine->RunFrame();
}

void EngineTest::StepSeconds(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / platform.frameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()> &condition, float seconds)
{
    Start();
    // The condition is checked before the time, so one that already holds passes without a frame.
    for (; !condition(); seconds -= platform.frameSeconds)
    {
        if (seconds <= 0)
            return false;
        Step();
    }
    return true;
}

void EngineTest::ReplaceEngine()
{
    engine.reset();
    engine.emplace(platform);
    _started = false;
}

void EngineTest::Tap(Vec2 point)
{
    platform.Tap(point);
    Step(2);
}

void EngineTest::Drag(Vec2 from, Vec2 to)
{
    DragAndHold(from, to);
    Drop();
}

void EngineTest::DragAndHold(Vec2 from, Vec2 to)
{
    // Takes five frames: one for the press, then one at each quarter of the way.
    constexpr int moves = 4;
    platform.Press(from);
    Step();
    for (int i = 1; i <= moves; ++i)
    {
        platform.MovePointer(Lerp(from, to, float(i) / moves));
        Step();
    }
}

void EngineTest::Drop()
{
    platform.Release(Input::PointerPosition());
    Step();
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance)
{
    return IsWithin(expected, tolerance);
}
} // namespace gw

void glm::PrintTo(const vec3 &value, std::ostream *out)
{
    *out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}
