/*
 * Works out where a scroll view's content must move to bring a child to a given offset, then
 * places it there or glides it.
 */
#include "toolkit/ScrollViewExtensions.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace gw::ScrollViewExtensions
{
void SnapTo(ScrollView &scroller, const Node &child, Vec2 offset, bool tween)
{
    constexpr float glideSeconds = 0.4f;
    // Comes first because the positions and sizes read below depend on the finished layout.
    Layout::ArrangeAll();

    UiRect &content = *scroller.Content;
    const Vec2 contentPoint = scroller.GetNode().ToLocal(content.GetNode().Position());
    const Vec2 childPoint = scroller.GetNode().ToLocal(child.Position());
    const Vec2 wanted = offset + contentPoint - childPoint;
    // With content 800 high and a viewport of 500, the limit is 300, so a wanted y of 350 becomes
    // 300. An axis that does not scroll keeps the content's present coordinate.
    const Vec2 furthest = content.Size() - scroller.Viewport->Size();
    const Vec2 target{scroller.ScrollsHorizontally ? std::min(wanted.x, furthest.x) : contentPoint.x,
                      scroller.ScrollsVertically ? std::min(wanted.y, furthest.y) : contentPoint.y};

    if (tween)
        gw::tween::AnchoredMove(content, target, glideSeconds)
            .Eased(Ease::OutCubic)
            .InRealTime()
            .OwnedBy(scroller);
    else
        content.SetAnchoredPosition(target);
}
} // namespace gw::ScrollViewExtensions
