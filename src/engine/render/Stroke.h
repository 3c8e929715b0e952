#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/render/Gradient.h"

namespace gw
{
// The look of a line or a trail. Colours and widths run from its first point or head (0) to its last point or
// tail (1).
struct Stroke
{
    // Its x runs along the stroke. Without one the stroke is a solid colour.
    Sprite sprite{};
    Gradient colors{};
    // Multiplies the width; 1 all along without keys.
    Curve widths{};
    // The sprite repeats after this many world units. At 0 it is stretched over the whole length.
    float repeatLength = 0;
    bool roundEnds = false;
};
} // namespace gw
