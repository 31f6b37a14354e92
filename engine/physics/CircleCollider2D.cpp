/*
 * Emits one circle: the full map moves its centre, but only the largest stretch scales its radius.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const {
  out.push_back(Shape2D::Circle(toSpace.Apply(offset), radius * toSpace.MaxAxisScale()));
}

}  // namespace engine
