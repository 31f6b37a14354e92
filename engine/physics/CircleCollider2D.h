#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`, in the object's space. Under uneven scale it stays a
// circle, of the larger scaled radius.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  void AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const override;
};

}  // namespace engine
