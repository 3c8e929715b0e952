#include "game/tutorial/Hand.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/run/DrawLayers.h"

namespace gw
{
void Hand::Init(Node &target)
{
    Node &node = GetNode();
    node.SetParent(&target, Keep::LocalPose);
    node.SetLocalPosition(Vec3(0));
    // With a canvas of its own, neither the target's neighbours nor a clip can cover it.
    node.Add<Canvas>(target.GetInParents<Canvas>()->Space()).SetSortingLayer(sorting::guidance);

    constexpr float frameSeconds = 0.1f;
    _frame = 0;
    _clickSequence =
        Sequence()
            .AppendCall([this] { _hand->SetSprite(_handSprites[_frame++ % _handSprites.size()]); })
            .AppendInterval(frameSeconds)
            .Looped(forever)
            .InRealTime()
            .OwnedBy(*this);
}
} // namespace gw
