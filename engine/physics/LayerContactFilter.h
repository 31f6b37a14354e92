#pragma once

#include <box2d/box2d.h>

namespace engine {

class LayerCollisionMatrix;

// Lets two fixtures meet when their objects' layers meet in the matrix (Box2D's own 16-bit
// categories are too few for 32 layers).
class LayerContactFilter final : public b2ContactFilter {
 public:
  explicit LayerContactFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const LayerCollisionMatrix& matrix_;
};

}  // namespace engine
