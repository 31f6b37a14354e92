#include "engine/fx/ParticleShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A radius drawn so that points spread evenly over the filled part of a disc (power 2) or ball (3).
float FilledRadius(RandomSource& random, float radius, float thickness, float power) {
  const float inner = std::pow(1 - Clamp01(thickness), power);
  return radius * std::pow(random.NextFloat(inner, 1), 1 / power);
}

Vec3 TurnAboutZ(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// +y turned by degrees counter-clockwise.
Vec3 UpTurned(float degrees) { return TurnAboutZ({0, 1, 0}, degrees); }

}  // namespace

ParticleShape::Sample ParticleShape::Draw(RandomSource& random) const {
  Sample s{{0, 0, 0}, {0, 1, 0}};
  switch (type) {
    case ParticleShapeType::Point:
      break;
    case ParticleShapeType::Circle: {
      const float a = random.NextFloat(0, 2 * kPi);
      const float r = FilledRadius(random, radius, radiusThickness, 2);
      s.direction = {std::cos(a), std::sin(a), 0};
      s.position = s.direction * r;
      break;
    }
    case ParticleShapeType::Sphere: {
      const float z = random.NextFloat(-1, 1);
      const float a = random.NextFloat(0, 2 * kPi);
      const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
      const float r = FilledRadius(random, radius, radiusThickness, 3);
      s.direction = {ring * std::cos(a), ring * std::sin(a), z};
      s.position = s.direction * r;
      break;
    }
    case ParticleShapeType::Cone: {
      // Across the base the direction opens from -angle to +angle; a point cone draws it freely.
      const float across = random.NextFloat(-1, 1);
      s.position = {-across * radius, 0, 0};
      s.direction = UpTurned(across * angle);
      break;
    }
    case ParticleShapeType::Box:
      s.position = {random.NextFloat(-0.5f, 0.5f) * boxSize.x, random.NextFloat(-0.5f, 0.5f) * boxSize.y,
                    random.NextFloat(-0.5f, 0.5f) * boxSize.z};
      break;
    case ParticleShapeType::Edge:
      s.position = {random.NextFloat(-1, 1) * radius, 0, 0};
      break;
  }
  s.position = TurnAboutZ(s.position, rotation) + position;
  s.direction = TurnAboutZ(s.direction, rotation);
  return s;
}

}  // namespace engine
