#pragma once

#include "engine/physics/Shape.h"

#include <optional>

// Exact tests between two volumes.
namespace gw
{
bool Touch(const Volume &a, const Volume &b);

// How far `mover` gets along `travel`, as a share of it, before it touches `target`: 0 when they touch from
// the start, and none when they never do.
std::optional<float> FirstTouch(Volume mover, Vec3 travel, const Volume &target);
} // namespace gw
