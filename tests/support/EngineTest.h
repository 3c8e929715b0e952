#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "platform/HeadlessPlatform.h"

#include <gmock/gmock.h>

#include <optional>

namespace gw
{
// An engine on the headless platform. The engine starts with the first frame, so a test can add scenes
// before. Any error line that the test has not taken fails it.
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    void Start();
    void Step(int frames = 1);
    // In real time, to the nearest frame.
    void StepSeconds(float seconds);
    // Steps until the condition holds; false when it has not after that many real seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()> &condition, float seconds = 30);
    // Ends this engine as a kill would, and makes a new one that has not started.
    void ReplaceEngine();

    // Gestures, which step the frames that they take. Points are on the screen; see ScreenPointOf for nodes.
    void Tap(Vec2 point);
    void Tap(const Node &node) { Tap(ScreenPointOf(node)); }
    void Tap(const Component &component) { Tap(component.GetNode()); }
    void Drag(Vec2 from, Vec2 to);
    // A drag in two halves.
    void DragAndHold(Vec2 from, Vec2 to);
    void Drop();

    // The error lines so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    HeadlessPlatform platform;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::optional<Engine> engine;

private:
    std::vector<std::string> _errors;
    bool _started = false;
};

// Matches a vector that lies within `tolerance` of this one.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);
} // namespace gw

namespace glm
{
void PrintTo(const vec3 &value, std::ostream *out);
}
