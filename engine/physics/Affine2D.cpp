/*
 * Builds, combines and inverts affine maps held as the columns (a, b) and (c, d) plus a
 * translation.
 */
#include "engine/physics/Affine2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The right-hand map's translation passes through this map's linear part before tx and ty are
// added.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::FromMatrix(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

Affine2D Affine2D::Rigid(Vec2 position, float angleRadians) {
  const float cs = std::cos(angleRadians), sn = std::sin(angleRadians);
  return {cs, sn, -sn, cs, position.x, position.y};
}

// Correct only without scale or shear. For position (3, 0) and a quarter turn the new translation
// is (0, 3), which takes (3, 0) back to the origin.
Affine2D Affine2D::InverseRigid() const {
  // The transpose of the rotation, and the translation taken back through it.
  return {a, c, b, d, -(a * tx + b * ty), -(c * tx + d * ty)};
}

float Affine2D::MaxAxisScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

bool Affine2D::IsFinite() const {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
         std::isfinite(ty);
}

}  // namespace engine
