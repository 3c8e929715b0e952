#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gw
{
class UiRect;
class WorldUI;

// The strip of world cards on the battle page. It rests on the current world, and only a victory moves it on.
class WorldSelectorUI final : public Component
{
public:
    Template _worldUIPrefab;
    // One card wide; it lays its cards out in a row.
    Ref<UiRect> _worldUIParent;
    // Card i is that of world i.
    std::vector<Ref<WorldUI>> WorldUIs;

    // Moves to the neighbouring world, if there is one that may be played, and makes it the current one.
    void Swipe(bool right, bool instant);

private:
    void OnStart() override;

    Vec2 RestingPosition() const;

    int _currentSwipeIndex = 0;
    Tween _swipeTween;
};
} // namespace gw
