#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace gw
{
// The ribbon that pops up for a moment to celebrate a cleared wave or, in the menu, a won world.
class WaveClearedUI final : public Component
{
public:
    // The ribbon, at scale 0 while it is closed, with a label among its children.
    Ref<Node> _text;

    // Without a text it keeps the one it has.
    void Open(std::string_view text = {});

private:
    void OnDestroy() override;

    Tween _openSequence;
};
} // namespace gw
