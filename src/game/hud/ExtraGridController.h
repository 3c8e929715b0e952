#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw
{
class Label;
class UiRect;

// Announces, whenever it is activated, that a cell purchase in this port gives two cells. Its words pop up
// and fade, and its icon shrinks onto its anchor, where it stays as a badge on the cell button.
class ExtraGridController final : public Component
{
public:
    Ref<Label> ExtraGridText;
    Ref<UiRect> ExtraGridIcon;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Reset();

    Vec3 initialIconScale{1};
    Vec2 initialIconPos{0};
    Vec2 initialIconSize{0};
    Vec3 initialTextScale{1};
    Color initialTextColor;
};
} // namespace gw
