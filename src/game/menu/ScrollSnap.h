#pragma once

#include "engine/scene/Component.h"

namespace gw
{
class ScrollView;
class UiRect;

// Scrolls the skill tree so that a node stands in the middle of the page, as far as the ends allow.
class ScrollSnap final : public Component
{
public:
    Ref<ScrollView> scrollRect;
    Ref<UiRect> contentPanel;
    float scrollSpeed = 3;

    // Jumps to the node that is next to be bought, once this frame has built the tree.
    Routine ScrollAfterFrame();
    // The target hangs by its top edge from the top of the content.
    void ScrollToEntry(const UiRect &target, bool smooth);

private:
    void OnEnable() override { Run(ScrollAfterFrame()); }

    Routine SmoothScrollTo(float targetPos);
};
} // namespace gw
