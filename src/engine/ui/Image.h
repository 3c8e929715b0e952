#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace gw
{
class Material;

enum class ImageFit
{
    // Over the whole rectangle. A sprite's border keeps its thickness.
    Stretch,
    // As large as fits without distortion.
    KeepAspect
};

// The way an image grows with its fill amount.
enum class FillDirection
{
    Right,
    Left,
    Up,
    Down,
    // From twelve o'clock. For sprites without a border.
    Clockwise
};

// A sprite in an interface rectangle. Without a sprite it is a solid colour.
class Image final : public Graphic
{
public:
    explicit Image(Sprite sprite = {}) : _sprite(sprite) {}

    ImageFit Fit = ImageFit::Stretch;
    FillDirection FillsTo = FillDirection::Right;
    // Thickens or thins the sprite's border.
    float ArtScale = 1;
    bool Additive = false;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    // Shows another sprite for now; an empty one brings its own back.
    void ShowInstead(Sprite sprite) { _standIn = sprite; }

    // How much of it shows; held to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    // Its own, made on first use, unless it was given one to share.
    Material &GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Paint(Painter &painter, Color color) override;

private:
    Sprite _sprite;
    Sprite _standIn;
    float _fillAmount = 1;
    std::shared_ptr<Material> _material;
};
} // namespace gw
