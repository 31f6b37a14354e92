#pragma once

#include "engine/core/Math.h"

namespace engine {

// One particle as ParticleSystem::GetParticles reads it and SetParticles writes it. Positions and
// velocities are in the system's simulation space (world, or the emitter's local space).
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float remainingLifetime = 0;  // seconds; at or below 0 the particle is dead
  float startLifetime = 0;
  float size = 1;                // start size; the drawn size also follows the size-over-lifetime curve
  float rotation = 0;            // degrees about z
  float angularVelocity = 0;     // degrees per second
  Color color = Color::White();  // start colour; the drawn colour also follows the gradient

  bool alive() const { return remainingLifetime > 0; }
  // 0 at birth, 1 at death.
  float normalizedAge() const { return startLifetime > 0 ? Clamp01(1 - remainingLifetime / startLifetime) : 0; }
};

}  // namespace engine
