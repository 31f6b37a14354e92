/*
 * Builds, combines and inverts column-major affine matrices. The element at a row and column is
 * m[column * 4 + row], which puts the translation in m[12] to m[14]. Vectors are treated as
 * columns, so in A * B the right-hand matrix acts first. The builders start from the identity and
 * overwrite only the cells that differ.
 */
#include "engine/core/Math.h"

namespace engine {

Mat4 Mat4::Translation(Vec3 t) {
  Mat4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

namespace {
Mat4 RotationX(float rad) {
  Mat4 r;
  const float c = std::cos(rad), s = std::sin(rad);
  r.m[5] = c;
  r.m[6] = s;
  r.m[9] = -s;
  r.m[10] = c;
  return r;
}
// The sine signs are mirrored against the other two axes to keep the same handedness: 90 degrees
// takes (0, 0, 1) to (1, 0, 0).
Mat4 RotationY(float rad) {
  Mat4 r;
  const float c = std::cos(rad), s = std::sin(rad);
  r.m[0] = c;
  r.m[2] = -s;
  r.m[8] = s;
  r.m[10] = c;
  return r;
}
Mat4 RotationZ(float rad) {
  Mat4 r;
  const float c = std::cos(rad), s = std::sin(rad);
  r.m[0] = c;
  r.m[1] = s;
  r.m[4] = -s;
  r.m[5] = c;
  return r;
}
}  // namespace

Mat4 Mat4::Rotation(Vec3 e) {
  Mat4 r;
  // A zero angle skips its trigonometry and product. The product is Y * X * Z, so z acts first.
  if (e.y != 0) r = RotationY(e.y * kDegToRad);
  if (e.x != 0) r = r * RotationX(e.x * kDegToRad);
  if (e.z != 0) r = r * RotationZ(e.z * kDegToRad);
  return r;
}

Mat4 Mat4::Trs(Vec3 t, Vec3 e, Vec3 s) { return Translation(t) * Rotation(e) * Scale(s); }

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = sum;
    }
  }
  return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
  // Inverse of the 3x3 part by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8];
  const float d = m[1], e = m[5], f = m[9];
  const float g = m[2], h = m[6], i = m[10];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  Mat4 r;
  // A flattened matrix, such as one with a zero scale, has no inverse and gives the identity
  // instead of a division by zero. Very small scales land here too: 0.00001 on each axis gives a
  // determinant near 1e-15.
  if (std::fabs(det) < 1e-12f) return r;
  const float inv = 1.0f / det;
  r.m[0] = A * inv;
  r.m[1] = B * inv;
  r.m[2] = C * inv;
  r.m[4] = -(b * i - c * h) * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[6] = -(a * h - b * g) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[9] = -(a * f - c * d) * inv;
  r.m[10] = (a * e - b * d) * inv;
  // The inverse must undo the translation after unscaling it. With scale 2 and translation 6, this
  // gives 3 and stores -3, so 8 maps back to 8 * 0.5 - 3 = 1.
  const Vec3 t = r.TransformVector({m[12], m[13], m[14]});
  r.m[12] = -t.x;
  r.m[13] = -t.y;
  r.m[14] = -t.z;
  return r;
}

}  // namespace engine
