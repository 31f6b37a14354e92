#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An outline of `points` moved by `offset`, in the object's space. Any simple outline works: a
// concave one is cut into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

  void AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const override;

 private:
  // Convex pieces of the outline, made again when the points change.
  mutable std::vector<Vec2> piecesOf_;
  mutable std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine
