#pragma once

#include <cstdint>

namespace synth {

// Small deterministic generator (SplitMix64): the same seed gives the same sounds on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // Uniform in [low, high).
  double Uniform(double low = 0.0, double high = 1.0);
  // Uniform in [-1, 1).
  double Bipolar() { return Uniform(-1.0, 1.0); }
  // Uniform integer in [0, count); 0 when count <= 0.
  int Below(int count);
  bool Chance(double probability) { return Uniform() < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace synth
