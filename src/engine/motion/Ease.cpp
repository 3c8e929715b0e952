/*
 * Picks a glm easing function from a table by the enum's value.
 */
#include "engine/motion/Ease.h"

#include <glm/gtx/easing.hpp>

namespace gw
{
float Eased(Ease ease, float t)
{
    using namespace glm;
    // In the order of the enum.
    static constexpr float (*curves[])(const float &) = {
        linearInterpolation, sineEaseIn,         sineEaseOut, sineEaseInOut, quadraticEaseIn,
        quadraticEaseOut,    quadraticEaseInOut, cubicEaseIn, cubicEaseOut,  quarticEaseIn,
        circularEaseOut,     circularEaseInOut,  backEaseIn,  backEaseOut,   elasticEaseOut};
    // The ends bypass the table; between them the back and elastic curves may leave 0..1.
    return t <= 0 ? 0 : t >= 1 ? 1 : curves[static_cast<int>(ease)](t);
}
} // namespace gw
