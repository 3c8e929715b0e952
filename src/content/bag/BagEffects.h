#pragma once

namespace gw
{
// A world canvas of this scale shows point for point in the close-up of the port.
inline constexpr float portUnitsPerPoint = 1.0f / 96;

// The merge bursts, and the popups that announce a good offer.
void AddBagEffectTemplates();
} // namespace gw
