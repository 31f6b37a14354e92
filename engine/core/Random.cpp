/*
 * Supplies the process with one current number source and a deterministic default. Random's static
 * calls forward to the source held by Current(), which starts from a fixed seed, so runs repeat
 * until Seed or SetSource changes it. Drawing advances shared state without a lock, so threads
 * must not draw at the same time.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::unique_ptr<RandomSource>& Current() {
  static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(0x5EED);
  return source;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  std::uint64_t x = seed;
  // Two 64-bit outputs fill the four words. The mix is one-to-one and x differs between the calls,
  // so the words cannot all be zero, a state the generator would never leave.
  for (int i = 0; i < 4; i += 2) {
    const std::uint64_t v = SplitMix(x);
    s_[i] = static_cast<std::uint32_t>(v);
    s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
}

std::uint32_t SeededRandom::NextU32() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  // Each update reads words changed just above it, so reordering these lines changes the sequence
  // of every seed.
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int SeededRandom::NextInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because a range such as INT_MIN to INT_MAX overflows an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Scales the draw by multiply and shift: with span 6, a draw of 0x80000000 gives 3. The result
  // stays below span, which keeps the upper bound excluded.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>((NextU32() * span) >> 32));
}

float SeededRandom::NextFloat(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 so both ends can come out.
  const float unit = static_cast<float>(NextU32() >> 8) / 16777215.0f;
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

int Random::Range(int minInclusive, int maxExclusive) { return Current()->NextInt(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
  return Current()->NextFloat(minInclusive, maxInclusive);
}
float Random::value() { return Current()->NextFloat(0.0f, 1.0f); }
void Random::Seed(std::uint64_t seed) { Current() = std::make_unique<SeededRandom>(seed); }

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
  // Ownership of the old source passes to the caller, who can hand it back later to continue its
  // sequence.
  std::unique_ptr<RandomSource> previous = std::move(Current());
  Current() = source ? std::move(source) : std::make_unique<SeededRandom>(0x5EED);
  return previous;
}

}  // namespace engine
