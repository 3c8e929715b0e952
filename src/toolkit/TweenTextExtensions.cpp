#include "toolkit/TweenTextExtensions.h"

#include "engine/ui/Label.h"

namespace gw::TweenTextExtensions
{
Tween TweenTextCounter(Label &text, int fromValue, int toValue, float duration, Ease ease)
{
    // Doubles hold every int exactly, and llrint sends halves to the even neighbour.
    const auto start = [fromValue] { return fromValue; };
    const auto show = [&text](double value) { text.SetText(std::to_string(std::llrint(value))); };
    return tween::To<double>(text, start, show, toValue, duration).Eased(ease);
}
} // namespace gw::TweenTextExtensions
