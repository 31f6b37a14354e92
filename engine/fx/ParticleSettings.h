#pragma once

#include <cstdint>
#include <vector>

#include "engine/fx/ParticleCurves.h"
#include "engine/fx/ParticleRanges.h"
#include "engine/fx/ParticleShape.h"

namespace engine {

enum class SimulationSpace {
  Local,  // particles move with the emitter
  World,  // particles stay where they were born when the emitter moves
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the system
  int count = 0;
};

struct ParticleEmission {
  bool enabled = true;      // the emission switch (also the legacy `emit` switch)
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
};

// Everything a particle system is set up with; a scene gives it as one nested object (see
// ParticleSettingsJson.h for the keys).
struct ParticleSettings {
  float duration = 5;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};  // degrees
  ColorRange startColor;
  float gravityModifier = 0;  // times the world's gravity (0, -9.81)
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float simulationSpeed = 1;  // playback speed
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  bool autoRandomSeed = true;  // false: every Play starts from randomSeed
  std::uint32_t randomSeed = 0;

  ParticleEmission emission;
  ParticleShape shape;
  ParticleGradient colorOverLifetime;
  ParticleCurve sizeOverLifetime;
  FloatRange rotationOverLifetime{0};  // angular velocity, degrees per second
};

}  // namespace engine
