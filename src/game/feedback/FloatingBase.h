#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw
{
class Image;
class Label;

// A short-lived text in the scene, such as a damage number. It rises a little, fades and removes itself.
class FloatingBase final : public Component
{
public:
    static constexpr std::string_view templateName = "FloatingText";

    // How one text differs from the template: FloatingBase::Show(position, "12", {.overrideFontSize = 1.3f}).
    struct Options
    {
        float yOffset = 0;
        float xOffset = 0;
        float zOffset = 0;
        Sprite newIcon{};
        // Clear keeps the template's colour, and a size of 0 or less its size.
        Color overrideColor = colors::clear;
        float overrideFontSize = -1;
        // Seconds before it begins to fade.
        float durationOverride = 0.2f;
    };

    // Finds the template, once. Comes before the first Show.
    static void Init();
    static void Show(Vec3 worldPos, std::string_view text, const Options &options);
    static void Show(Vec3 worldPos, std::string_view text);

    void InitText(Vec3 worldPos, std::string_view text, const Options &options);

    // Set by the template.
    Ref<Label> floatingText;
    Ref<Image> icon;

private:
    void Float(float holdSeconds);

    static inline Template _basePrefab;
};
} // namespace gw
