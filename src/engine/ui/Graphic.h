#pragma once

#include "engine/ui/UiRect.h"

namespace gw
{
class Painter;

// Something that a canvas draws in its node's rectangle: parents before children, and siblings in their
// order.
class Graphic : public UiComponent
{
public:
    // Its rectangle stops the pointer, even where it is transparent. Otherwise the pointer goes through.
    bool TakesPointer = false;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // The painter is in the node's frame, and `color` is this graphic's with what its ancestors add.
    virtual void Paint(Painter &painter, Color color) = 0;

private:
    Color _color;
};
} // namespace gw
