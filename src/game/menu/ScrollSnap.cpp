/*
 * Turns a node's place in the content into a scroll position, where 1 is the top and 0 the bottom,
 * and either jumps or glides there.
 */
#include "game/menu/ScrollSnap.h"

#include "engine/core/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/SkillTreeManager.h"
#include "game/menu/SkillTreeUpgradeUI.h"

namespace gw
{
Routine ScrollSnap::ScrollAfterFrame()
{
    co_await EndOfFrame();
    if (const Ref<SkillTreeManager> tree = SkillTreeManager::Instance(); tree && tree->NextUpgradeUI())
        ScrollToEntry(tree->NextUpgradeUI()->Rect(), false);
}

void ScrollSnap::ScrollToEntry(const UiRect &target, bool smooth)
{
    Layout::ArrangeAll();
    const float view = scrollRect->Viewport->Height();
    const float travel = contentPanel->Height() - view;
    // How far the content must move up to centre the target. With a view of 1000, content of 3000
    // and a target 200 high at y -600, depth is 600 - 500 + 100 = 200 of a travel of 2000, so the
    // goal is 0.9.
    const float depth = std::abs(target.AnchoredPosition().y) - view / 2 + target.Height() / 2;
    const float goal = travel > 0 ? 1 - std::clamp(depth / travel, 0.0f, 1.0f) : 1;

    if (!smooth)
    {
        scrollRect->SetVerticalPosition(goal);
        return;
    }
    // Two glides at once would each take the other for the player's scrolling.
    StopAllRoutines();
    Run(SmoothScrollTo(goal));
}

// It lets go as soon as the player scrolls, or it would drag the page back from under the finger.
Routine ScrollSnap::SmoothScrollTo(float targetPos)
{
    constexpr float closeEnough = 0.001f;
    for (float position = scrollRect->VerticalPosition(); std::abs(targetPos - position) > closeEnough;)
    {
        scrollRect->SetVerticalPosition(
            Lerp(position, targetPos, std::min(Clock::FrameTime() * scrollSpeed, 1.0f)));
        // Read back after setting, so that a difference one frame later means something else moved
        // the view.
        position = scrollRect->VerticalPosition();
        co_await NextFrame();
        if (scrollRect->VerticalPosition() != position)
            co_return;
    }
    scrollRect->SetVerticalPosition(targetPos);
}
} // namespace gw
