#include "game/sea/SceneryFade.h"

#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace gw
{
void SceneryFade::OnUpdate()
{
    constexpr float seconds = 0.4f;
    const float goal = _belongs() ? 1 : 0;
    if (_opacity == goal)
        return;
    _opacity = MoveTowards(_opacity, goal, Clock::FrameTime() / seconds);
    Show();
}

// Through the material, as the sprites' own colours may be animated.
void SceneryFade::Show()
{
    for (SpriteView *sprite : GetNode().GetAllInChildren<SpriteView>())
        sprite->GetMaterial().SetColor(colors::white.WithAlpha(_opacity));
}
} // namespace gw
