// Range rules of the process-wide generator, determinism under a seed, and injected sources.
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <ostream>
#include <set>

#include "engine/core/Random.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using RandomTest = CoreTest;

struct IntRange {
  int min;
  int max;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case is reported as [3, 7)
// instead of as raw bytes.
void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.min << ", " << r.max << ")"; }

class IntegerRange : public RandomTest, public ::testing::WithParamInterface<IntRange> {};

TEST_P(IntegerRange, CoversMinToMaxMinusOneAndNeverMax) {
  const auto [min, max] = GetParam();
  std::set<int> seen;
  // The widest range in the list has 15 values, so each is expected about 1333 times in 20000
  // draws. A value missing by chance is practically impossible.
  for (int i = 0; i < 20000; ++i) {
    const int v = Random::Range(min, max);
    ASSERT_GE(v, min);
    ASSERT_LT(v, max);
    seen.insert(v);
  }
  // The set is ordered, so its two ends are the smallest and largest values drawn.
  EXPECT_EQ(*seen.begin(), min);
  EXPECT_EQ(*seen.rbegin(), max - 1);
  EXPECT_EQ(static_cast<int>(seen.size()), max - min) << "every value in between comes out";
}

INSTANTIATE_TEST_SUITE_P(Ranges, IntegerRange,
                         ::testing::Values(IntRange{0, 2}, IntRange{3, 7}, IntRange{-2, 1}, IntRange{-50, -40},
                                           IntRange{0, 15}));

TEST_F(RandomTest, IntegerDrawsAreEvenlySpread) {
  // With a fixed seed the counts are the same on each run, so the tolerance below cannot fail now
  // and then.
  Random::Seed(7);
  std::map<int, int> counts;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 6)];
  // 60000 draws over six values give 10000 expected for each, and the tolerance is 10000 / 20 =
  // 500, so counts from 9500 to 10500 pass.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20) << value;
}

TEST_F(RandomTest, EmptyIntegerRangeGivesMin) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  // The difference of these two bounds does not fit in an int, so the empty range has to be
  // recognised by comparing the bounds, not by subtracting them.
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, WidestIntegerRangeStaysInside) {
  // The width is 2^32 - 1, more than a signed int holds. The lower bound needs no check, since no
  // int lies below INT_MIN.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    const float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST_F(RandomTest, SeededFloatRangeReachesBothEndsExactly) {
  // Seeds whose first draw is an end of the range: the upper end is part of it.
  Random::Seed(3054910);
  // Exact equality is meant here. The seeds belong to this generator and its mapping to floats, so
  // a change to either needs new seeds.
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
  Random::Seed(17296265);
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
}

TEST_F(RandomTest, SameSeedSameSequenceOnEveryMachine) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(Random::Range(0, 1000));
  // These numbers pin the algorithm itself, not just its repeatability. The last test in this file
  // relies on the same 413.
  EXPECT_THAT(first, ::testing::ElementsAre(413, 969, 3, 539, 650, 594)) << "the generator changed";

  Random::Seed(42);
  for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);
  Random::Seed(43);
  std::vector<int> other;
  for (int i = 0; i < 6; ++i) other.push_back(Random::Range(0, 1000));
  EXPECT_NE(other, first);
}

// Gives back the values it was told to, in order, clamped to the asked range.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<float> values) : values_(std::move(values)) {}
  int NextInt(int minInclusive, int maxExclusive) override {
    // This has to come before the clamp, because std::clamp is undefined when the lower bound
    // exceeds the upper. It also leaves the script where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::clamp(static_cast<int>(Next()), minInclusive, maxExclusive - 1);
  }
  float NextFloat(float minInclusive, float maxInclusive) override {
    return std::clamp(Next(), minInclusive, maxInclusive);
  }

 private:
  // The value taken goes to the back, so the script repeats without end. It needs at least one
  // value, since front() on an empty deque is undefined.
  float Next() {
    const float v = values_.front();
    values_.pop_front();
    values_.push_back(v);
    return v;
  }
  std::deque<float> values_;
};

TEST_F(RandomTest, InjectedSourceDecidesEveryDrawUntilRemoved) {
  auto previous = Random::SetSource(std::make_unique<ScriptedRandom>(std::deque<float>{1, 0, 5, 2}));
  EXPECT_NE(previous, nullptr);
  // Real ranges give back the ends themselves; integer ranges never their upper bound.
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), 0.0f);
  // The scripted 5 is clamped to maxExclusive - 1, which is 4.
  EXPECT_EQ(Random::Range(0, 5), 4);
  EXPECT_EQ(Random::Range(2, 9), 2);
  // The four scripted values are used up by now, so this fifth draw wraps round to the leading 1.
  // It also shows that value() goes through the injected source.
  EXPECT_EQ(Random::value(), 1.0f);

  // The source is process-wide, so it is taken out again here. Null brings back the default
  // generator, which still obeys Seed.
  Random::SetSource(nullptr);
  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000), 413) << "back to the seeded default";
}

}  // namespace
}  // namespace engine::test
