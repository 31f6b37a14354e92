#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

// One convex piece of a collider: a circle or a convex polygon of at most kMaxPoints corners, in
// whatever space it was built for (world, or the attached body's).
struct Shape2D {
  static constexpr int kMaxPoints = 8;  // Box2D's polygon limit
  enum class Kind { Circle, Polygon };

  Kind kind = Kind::Polygon;
  Vec2 centre{};
  float radius = 0;
  std::array<Vec2, kMaxPoints> points{};
  int pointCount = 0;

  static Shape2D Circle(Vec2 centre, float radius);
  // Takes the first kMaxPoints points when given more.
  static Shape2D Polygon(const Vec2* points, int count);

  void AddTo(Bounds2D& bounds) const;
  // Same kind and every number within tolerance (fixtures are rebuilt only when a shape moved).
  bool NearlyEquals(const Shape2D& other, float tolerance) const;
};

}  // namespace engine
