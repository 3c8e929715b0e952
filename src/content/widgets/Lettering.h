#pragma once

#include "content/widgets/Palette.h"
#include "engine/render/TextLayout.h"

namespace gw::widget
{
// How a text looks: white, outlined and centred unless told otherwise, as in Lettering(48).Gold().Left().
// A bare size will do wherever one is asked for.
struct Lettering
{
    Lettering(float size) { style.size = size; }

    Lettering &Colored(Color ink)
    {
        color = ink;
        return *this;
    }
    Lettering &Gold() { return Colored(palette::gold); }
    Lettering &Pale() { return Colored(palette::paleBlue); }
    // Navy without an outline, for light cards.
    Lettering &Dark()
    {
        style.outline = 0;
        return Colored(palette::outline);
    }
    Lettering &Left() { return Aligned(TextAlign::Left); }
    Lettering &Right() { return Aligned(TextAlign::Right); }
    Lettering &Aligned(TextAlign align)
    {
        style.align = align;
        return *this;
    }
    // Breaks into lines at the width of its place.
    Lettering &Wrapped()
    {
        style.wraps = true;
        return *this;
    }

    TextStyle style;
    Color color = colors::white;
};
} // namespace gw::widget
