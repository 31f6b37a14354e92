#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world units; empty until a point is added.
struct Bounds2D {
  Vec2 min{1, 1};
  Vec2 max{-1, -1};

  bool empty() const { return min.x > max.x || min.y > max.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return empty() ? Vec2{} : max - min; }
  bool Contains(Vec2 p) const { return !empty() && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void Add(Vec2 p) {
    if (empty()) {
      min = max = p;
      return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};

}  // namespace engine
