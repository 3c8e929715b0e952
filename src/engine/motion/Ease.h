#pragma once

namespace gw
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    OutElastic
};

// Maps the share of time gone, 0..1, to the share of the way; exact at both ends.
float Eased(Ease ease, float t);
} // namespace gw
