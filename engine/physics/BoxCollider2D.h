#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` centred on `offset`, in the object's space.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  void AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const override;
};

}  // namespace engine
