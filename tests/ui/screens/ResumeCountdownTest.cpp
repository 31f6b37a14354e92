/*
 * Checks the countdown after a pause with times passed in by hand, so no engine clock is involved.
 * Start() sets the origin, Advance() reports a step once when it falls due and None otherwise, and
 * Stop() silences it until the next Start().
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/screens/ResumeCountdown.h"

namespace {

using Step = ResumeCountdown::Step;

// Every step with the first frame time (1/30 s frames) it was reported at.
std::vector<std::pair<Step, double>> StepsOf(ResumeCountdown& countdown, double start, double until) {
  std::vector<std::pair<Step, double>> seen;
  for (int frame = 0; start + frame / 30.0 <= until; ++frame) {
    // The time is worked out from the frame number rather than summed, so rounding errors do not
    // build up.
    const double now = start + frame / 30.0;
    if (const Step step = countdown.Advance(now); step != Step::None) seen.emplace_back(step, now - start);
  }
  return seen;
}

TEST(ResumeCountdownTest, ShowsThreeAtOnceThenTwoOneAndGoEveryStepOnce) {
  ResumeCountdown countdown;
  countdown.Start(100);
  const auto seen = StepsOf(countdown, 100, 104);
  ASSERT_EQ(seen.size(), 4u);
  const Step order[] = {Step::Three, Step::Two, Step::One, Step::Go};
  const double firstAfter[] = {0, 0.85, 1.7, 2.55};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(seen[i].first, order[i]);
    // The margins matter at 1.7 s, which is exactly frame 51: rounding decides whether the step is
    // reported there or on frame 52, and both must pass.
    EXPECT_GT(seen[i].second + 1e-9, firstAfter[i]) << i;             // not before its time
    EXPECT_LT(seen[i].second, firstAfter[i] + 1.0 / 30 + 1e-6) << i;  // and within a frame of it
  }
  EXPECT_FALSE(countdown.Running());
  EXPECT_EQ(countdown.Advance(110), Step::None);
}

TEST(ResumeCountdownTest, ExactBoundariesBelongToTheEarlierStep) {
  ResumeCountdown countdown;
  countdown.Start(0);
  // A step begins strictly after its time, so even a first call at 0.85 gives Three, not Two.
  EXPECT_EQ(countdown.Advance(0.85), Step::Three);
  EXPECT_EQ(countdown.Advance(0.85), Step::None);
  EXPECT_EQ(countdown.Advance(1.7), Step::Two);
  EXPECT_EQ(countdown.Advance(1.7), Step::None);
  EXPECT_EQ(countdown.Advance(2.55), Step::One);
  EXPECT_EQ(countdown.Advance(2.55), Step::None);
  EXPECT_EQ(countdown.Advance(2.56), Step::Go);
}

TEST(ResumeCountdownTest, AStopEndsItAndARestartBeginsAgainAtThree) {
  ResumeCountdown countdown;
  countdown.Start(0);
  EXPECT_EQ(countdown.Advance(0), Step::Three);
  EXPECT_EQ(countdown.Advance(1), Step::Two);
  countdown.Stop();
  // Had it kept running, 2.2 s would lie between 1.7 and 2.55 and give One.
  EXPECT_EQ(countdown.Advance(2.2), Step::None);
  countdown.Start(5);
  EXPECT_EQ(countdown.Advance(5), Step::Three);
  EXPECT_EQ(countdown.Advance(6), Step::Two);
}

}  // namespace
