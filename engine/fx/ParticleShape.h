#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

enum class ParticleShapeType {
  Point,   // from the origin, along +y
  Circle,  // inside a disc in the xy plane, outwards from its centre
  Sphere,  // inside a ball, outwards from its centre
  Cone,    // from a base of half width `radius` on the x axis, within `angle` degrees of +y
  Box,     // inside a box of `boxSize` centred on the origin, along +y
  Edge,    // from a segment of half length `radius` on the x axis, along +y
};

// Where particles are born and which way they fly, in the emitter's space.
struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 1;
  // Circle and sphere: 1 fills the whole area, 0 emits from the rim only.
  float radiusThickness = 1;
  float angle = 25;  // cone half angle, degrees
  Vec3 boxSize{1, 1, 0};
  Vec3 position{};     // offset of the shape
  float rotation = 0;  // degrees about z; turns positions and directions

  struct Sample {
    Vec3 position;
    Vec3 direction;  // unit length
  };
  Sample Draw(RandomSource& random) const;
};

}  // namespace engine
