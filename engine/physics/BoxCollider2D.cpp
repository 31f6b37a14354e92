/*
 * Maps the four corners one by one, so rotation, uneven scale and mirroring all reach the outline;
 * mirroring also reverses the corners' winding.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const {
  const Vec2 h = size * 0.5f;
  const Vec2 corners[4] = {toSpace.Apply(offset + Vec2{-h.x, -h.y}), toSpace.Apply(offset + Vec2{h.x, -h.y}),
                           toSpace.Apply(offset + Vec2{h.x, h.y}), toSpace.Apply(offset + Vec2{-h.x, h.y})};
  out.push_back(Shape2D::Polygon(corners, 4));
}

}  // namespace engine
