/*
 * Advances a counter by a fixed step and scrambles it into each 64-bit draw.
 */
#include "tools/synth/Rng.h"

namespace synth {

std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double low, double high) {
  // Keeps 53 bits, which a double holds exactly, so unit stays below 1.
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  return low + (high - low) * unit;
}

int Rng::Below(int count) {
  if (count <= 0) return 0;
  return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

}  // namespace synth
