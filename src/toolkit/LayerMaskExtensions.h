#pragma once

#include "engine/physics/Physics.h"

namespace gw::LayerMaskExtensions
{
// Layer numbers wrap around at 32.
constexpr bool Contains(LayerSet mask, int layer)
{
    return (mask & MaskOf(layer)) != 0;
}
} // namespace gw::LayerMaskExtensions
