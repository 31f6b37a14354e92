/*
 * Builds circle and polygon pieces, grows bounds around them and compares them within a tolerance.
 * The kind decides which fields count: centre and radius for a circle, the first pointCount points
 * for a polygon.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A NaN on either side gives false, so such shapes never compare as equal.
bool Near(float x, float y, float tolerance) { return std::fabs(x - y) <= tolerance; }
bool Near(Vec2 p, Vec2 q, float tolerance) { return Near(p.x, q.x, tolerance) && Near(p.y, q.y, tolerance); }
}  // namespace

Shape2D Shape2D::Circle(Vec2 centre, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.centre = centre;
  s.radius = radius;
  return s;
}

Shape2D Shape2D::Polygon(const Vec2* points, int count) {
  Shape2D s;
  s.kind = Kind::Polygon;
  // The clamp keeps the copy inside the fixed array.
  s.pointCount = std::clamp(count, 0, kMaxPoints);
  std::copy(points, points + s.pointCount, s.points.begin());
  return s;
}

void Shape2D::AddTo(Bounds2D& bounds) const {
  if (kind == Kind::Circle) {
    bounds.Add({centre.x - radius, centre.y - radius});
    bounds.Add({centre.x + radius, centre.y + radius});
    return;
  }
  for (int i = 0; i < pointCount; ++i) bounds.Add(points[static_cast<size_t>(i)]);
}

bool Shape2D::NearlyEquals(const Shape2D& other, float tolerance) const {
  if (kind != other.kind) return false;
  if (kind == Kind::Circle) return Near(centre, other.centre, tolerance) && Near(radius, other.radius, tolerance);
  if (pointCount != other.pointCount) return false;
  // Corners are compared by index, so the same polygon listed from another corner counts as
  // different.
  for (size_t i = 0; i < static_cast<size_t>(pointCount); ++i)
    if (!Near(points[i], other.points[i], tolerance)) return false;
  return true;
}

}  // namespace engine
