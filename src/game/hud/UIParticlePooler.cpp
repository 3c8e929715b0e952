/*
 * Resets each icon as it is lent out and stops it as it comes back, so that no parent, pose or
 * tint passes from one use to the next.
 */
#include "game/hud/UIParticlePooler.h"

#include "engine/ui/Image.h"

namespace gw
{
UiRect &UIParticle::Rect() const
{
    return _image->Rect();
}

void UIParticle::Init(Sprite sprite)
{
    _image->SetSprite(sprite);
}

void UIParticlePooler::OnWake()
{
    constexpr int keptReady = 20;
    constexpr int mostKept = 1000;
    InitPool(_uiParticle, keptReady, mostKept);
}

void UIParticlePooler::GetSetup(UIParticle &icon)
{
    PoolerBase::GetSetup(icon);
    Node &node = icon.GetNode();
    node.SetParent(&GetNode(), Keep::LocalPose);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(noRotation);
    node.SetLocalScale(1);
    // The sprite is not reset here, so whoever borrows the icon sets it through Init.
    icon._image->SetColor(colors::white);
}

void UIParticlePooler::ReleaseSetup(UIParticle &icon)
{
    PoolerBase::ReleaseSetup(icon);
    // A flight left running would go on moving an icon that is idle or lent out again.
    icon.MoveTween.Kill();
    // An idle icon must not be destroyed with a parent that it only borrowed.
    if (icon.GetNode().Parent() != &GetNode())
        icon.GetNode().SetParent(&GetNode(), Keep::LocalPose);
}
} // namespace gw
