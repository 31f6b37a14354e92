#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Splits a simple polygon (either winding) into convex pieces of at most maxPoints corners: a convex
// outline is kept whole (or fanned when it has too many corners), a concave one is cut into triangles
// by ear clipping. A self-crossing outline falls back to its convex hull. Fewer than three distinct
// corners give no piece.
std::vector<std::vector<Vec2>> DecomposePolygon(const std::vector<Vec2>& outline, int maxPoints);

}  // namespace engine
