#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace gw
{
class Image;

// A hand that keeps tapping on a piece of the interface, also while the game is paused.
class Hand final : public UiComponent
{
public:
    Ref<Image> _hand;
    // The frames of one tap; at least one.
    std::vector<Sprite> _handSprites;

    // Moves onto the target, in front of everything else, and starts tapping.
    void Init(Node &target);

private:
    void OnDestroy() override { _clickSequence.Kill(); }

    std::size_t _frame = 0;
    Tween _clickSequence;
};
} // namespace gw
