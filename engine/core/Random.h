#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A source of uniform numbers; tests inject a scripted one.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  virtual int NextInt(int minInclusive, int maxExclusive) = 0;
  // Uniform real in [minInclusive, maxInclusive].
  virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

// The process-wide generator with the game's range rules: integer ranges exclude the upper bound,
// real ranges include both ends. Seedable; replaceable for tests.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1]
  static void Seed(std::uint64_t seed);
  // Installs a source (nullptr restores the seeded default). Returns the previous one.
  static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
};

// Deterministic default source (xoshiro128**-like; same sequence for the same seed on every machine).
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  int NextInt(int minInclusive, int maxExclusive) override;
  float NextFloat(float minInclusive, float maxInclusive) override;
  std::uint32_t NextU32();

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
