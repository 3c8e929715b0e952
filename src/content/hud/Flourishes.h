#pragma once

#include "content/widgets/Place.h"

// Motions that a widget plays by itself whenever it is shown.
namespace gw
{
class Graphic;
}

namespace gw::widget
{
void Turning(Host widget);
void Breathing(Host widget);
void PoppingIn(Host widget);
// From nothing to the opacity that it has now.
void FadingIn(Graphic &graphic);
} // namespace gw::widget
