/*
 * Turns the outline into convex pieces, cutting it again only when its points differ from the
 * cached copy.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const {
  if (piecesOf_ != points) {
    piecesOf_ = points;
    pieces_ = DecomposePolygon(points, Shape2D::kMaxPoints);
  }
  Vec2 mapped[Shape2D::kMaxPoints];
  for (const std::vector<Vec2>& piece : pieces_) {
    int count = 0;
    // The offset is added before the mapping, so toSpace scales and turns it too.
    for (Vec2 p : piece) mapped[count++] = toSpace.Apply(p + offset);
    out.push_back(Shape2D::Polygon(mapped, count));
  }
}

}  // namespace engine
