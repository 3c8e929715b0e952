/*
 * Formats numbers for display and animates nodes in and out of view, leaving the digits to
 * StringExtensions and the motion to the tweens.
 */
#include "toolkit/Extensions.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "toolkit/StringExtensions.h"

namespace gw::Extensions
{
std::string ToAbbreviatedString(int num)
{
    constexpr double million = 1e6;
    constexpr double billion = 1e9;
    // 2,147,483,647 becomes 2.147 and then "2.15B". The unit is chosen before rounding, so
    // 999,999,999 gives "1000M". Negative numbers reach neither threshold and stay plain digits.
    if (num >= billion)
        return StringExtensions::ToShortDecimal(num / billion) + "B";
    if (num >= million)
        return StringExtensions::ToShortDecimal(num / million) + "M";
    return num == 0 ? "" : std::to_string(num);
}

std::string ToCommaSeparatedText(int value)
{
    return StringExtensions::ToCommaSeparatedText(value);
}

void SetVisibleWithAnimation(Node &obj, bool show, float duration)
{
    if (!show)
    {
        tween::Scale(obj, 0.0f, duration).OnComplete([&obj] { obj.SetActive(false); });
        return;
    }
    // Read before the node is set to zero, as it is the scale to grow back to.
    const Vec3 scale = obj.LocalScale();
    obj.SetLocalScale(0);
    obj.SetActive(true);
    tween::Scale(obj, scale, duration);
}

Routine WaitOneFrame()
{
    co_await EndOfFrame();
}
} // namespace gw::Extensions
