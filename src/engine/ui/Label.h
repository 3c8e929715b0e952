#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace gw
{
// Outlined text in an interface rectangle, with colour tags. It is set in type only when it is drawn or
// measured after a change.
class Label final : public Graphic
{
public:
    explicit Label(std::string_view text = {}, const TextStyle &style = {}) : _text(text), _style(style) {}

    const std::string &Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle &Style() const { return _style; }
    void SetFontSize(float size);

    // The text as it stands in the rectangle, with the room it takes and the size it shrank to.
    const TextLayout &Typeset();

    void Paint(Painter &painter, Color color) override;

private:
    std::string _text;
    TextStyle _style;
    std::optional<TextLayout> _layout;
    Vec2 _layoutBox{0};
};
} // namespace gw
