#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace gw
{
class Image;
class Label;
struct ItemConfig;

// The card that presents an item which a victory has unlocked.
class NewItem final : public Component
{
public:
    // The rays that turn behind the card.
    Ref<Node> GrowSprite;
    Ref<Image> IconSprite;
    Ref<Label> ItemName;

    void Init(const ItemConfig &config);

private:
    void OnDisable() override;

    Tween spinTween;
};
} // namespace gw
