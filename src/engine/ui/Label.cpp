/*
 * Keeps the typeset text between draws, and sets it again once the text, font size or rectangle
 * has changed.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"

namespace gw
{
void Label::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _layout.reset();
}

void Label::SetFontSize(float size)
{
    _style.size = size;
    _layout.reset();
}

const TextLayout &Label::Typeset()
{
    // The rectangle can change without telling the label, so its size is compared here.
    if (const Vec2 box = Rect().Size(); !_layout || box != _layoutBox)
    {
        _layout.emplace(_text, _style, box);
        _layoutBox = box;
    }
    return *_layout;
}

void Label::Paint(Painter &painter, Color color)
{
    painter.Text(Typeset(), Rect().LocalArea().min, color);
}
} // namespace gw
