#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Colliders map their outlines with it
// into world space or into the space of the body they are attached to.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after other.
  Affine2D operator*(const Affine2D& other) const;

  // The xy part of a world matrix (z is dropped).
  static Affine2D FromMatrix(const Mat4& m);
  // Rotation about the origin, then translation.
  static Affine2D Rigid(Vec2 position, float angleRadians);
  // The inverse of a rigid map.
  Affine2D InverseRigid() const;
  // How much the map stretches its longest axis (circles take their radius times this).
  float MaxAxisScale() const;
  bool IsFinite() const;
};

}  // namespace engine
