#pragma once

#include "engine/core/Fields.h"
#include "engine/fx/ParticleSettings.h"

namespace engine {

// Particle settings from a scene value, every key optional:
//   {"duration": 5, "looping": true, "playOnAwake": true, "startDelay": 0,
//    "startLifetime": 2 or [1, 3] or {"min": 1, "max": 3}, "startSpeed": ..., "startSize": ...,
//    "startRotation": ..., "startColor": "#ffcc00" or {"min": COLOR, "max": COLOR},
//    "gravityModifier": 0.5, "simulationSpace": "local" | "world", "simulationSpeed": 1,
//    "useUnscaledTime": false, "maxParticles": 100, "seed": 7 (a fixed seed),
//    "emission": {"enabled": true, "rateOverTime": 10, "bursts": [{"time": 0, "count": 30}]},
//    "shape": {"type": "point" | "circle" | "sphere" | "cone" | "box" | "edge", "radius": 1,
//              "radiusThickness": 1, "angle": 25, "boxSize": [1, 1, 0], "position": [0, 0, 0], "rotation": 0},
//    "colorOverLifetime": [{"time": 0, "color": COLOR}, ...],
//    "sizeOverLifetime": [{"time": 0, "value": 1}, ...] or [[0, 1], [1, 0]],
//    "rotationOverLifetime": 90 or [-90, 90]}
// A key with a value of the wrong kind, or an unknown key, is reported and leaves its default.
// Returns false only when the value is not an object.
bool ReadField(ParticleSettings& out, const JsonValue& v, LoadContext& ctx);

}  // namespace engine
