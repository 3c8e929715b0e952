#pragma once

#include "engine/scene/Component.h"

namespace gw
{
// Marks the sprite of its node as one that takes part in hit flashes.
class Flashable final : public Component
{};
} // namespace gw
