#pragma once

#include "engine/ui/UiRect.h"

namespace gw
{
// What lies under this node is neither drawn nor tapped outside its rectangle, which should be upright.
class ClipMask final : public UiComponent
{};
} // namespace gw
