#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A start value: a constant, or drawn per particle between two constants (both ends included).
// A constant draws nothing from the generator.
struct FloatRange {
  float min = 0, max = 0;

  constexpr FloatRange() = default;
  constexpr FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr bool operator==(const FloatRange&) const = default;

  float Draw(RandomSource& random) const { return min == max ? min : random.NextFloat(min, max); }
};

// A start colour: one colour, or a random blend of two (one draw per particle).
struct ColorRange {
  Color min = Color::White(), max = Color::White();

  constexpr ColorRange() = default;
  constexpr ColorRange(Color constant) : min(constant), max(constant) {}  // NOLINT
  constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
  constexpr bool operator==(const ColorRange&) const = default;

  Color Draw(RandomSource& random) const { return min == max ? min : LerpColor(min, max, random.NextFloat(0, 1)); }
};

}  // namespace engine
