/*
 * Checks the arithmetic under animation without a world or files: sampling curves, folding a
 * running time into a clip, and collecting the events passed between two times. Curves are built
 * from key lists and sampled at chosen times. The event tests build a clip whose events carry
 * numbers and compare the numbers that come back, so order and repeats both show. Times handed to
 * the event code run on past the clip's length, and the wrap mode decides what that means.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipTiming.h"

namespace engine {
namespace {

AnimationCurve Curve(std::vector<Keyframe> keys) { return AnimationCurve(std::move(keys)); }

TEST(AnimationCurveTest, InterpolatesEachSegmentByItsStartKey) {
  // Keys without a mode are linear.
  const AnimationCurve linear = Curve({{0, 0}, {2, 10}});
  const AnimationCurve step = Curve({{0, 1, Interpolation::Constant}, {1, 5}});
  const AnimationCurve mixed = Curve({{0, 0, Interpolation::Constant}, {1, 4}, {2, 8}});
  // Cases hold references, so the curves above must outlive the table.
  struct Case {
    const AnimationCurve& curve;
    float time, expected;
  };
  // Before the first key and after the last one the end values hold: 0 at -1 and 10 at 9. The step
  // curve is still 1 at 0.99 and takes the new key exactly at 1. In the mixed curve the first
  // segment holds 0, while the second blends 4 and 8 to 6 at 1.5.
  const Case cases[] = {
      {linear, -1, 0},  {linear, 0.5f, 2.5f}, {linear, 2, 10},  {linear, 9, 10},
      {step, 0.99f, 1}, {step, 1, 5},         {mixed, 0.5f, 0}, {mixed, 1.5f, 6},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << "at " << c.time;
}

TEST(AnimationCurveTest, KeysOutOfOrderAreSortedAndTwoKeysAtOneTimeJump) {
  // Sorting must keep the given order of the two keys at time 1: 10 ends the segment before them
  // and 20 starts the one after. Swapped, the curve would rise to 20 and fall from 10.
  const AnimationCurve curve = Curve({{2, 0}, {1, 10}, {1, 20}, {0, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);   // 0 -> 10
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 20);  // the later key at 1 wins
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 10);  // 20 -> 0
}

TEST(AnimationCurveTest, SmoothPassesThroughKeysEasesAndNeverOvershootsAPeak) {
  const AnimationCurve bob = Curve({{0, 0, Interpolation::Smooth}, {1, 1, Interpolation::Smooth}, {2, 0}});
  EXPECT_FLOAT_EQ(bob.Evaluate(1), 1);
  // Eases out of the first key (slower than a straight line) ...
  EXPECT_LT(bob.Evaluate(0.25f), 0.25f);
  EXPECT_GT(bob.Evaluate(0.25f), 0);
  // ... and stays within the keys around the peak.
  for (float t = 0; t <= 2; t += 0.01f) {
    EXPECT_LE(bob.Evaluate(t), 1.0f + 1e-6f) << t;
    EXPECT_GE(bob.Evaluate(t), -1e-6f) << t;
  }
  // A rising key in the middle gets a slope: the curve is not flat there.
  const AnimationCurve ramp = Curve({{0, 0, Interpolation::Smooth}, {1, 1, Interpolation::Smooth}, {2, 2}});
  // A slope near 1 at the middle key gives a rise of about 0.2 over these 0.2 seconds. With a flat
  // key, easing would give about 0.028 on each side, 0.056 in all, well outside the tolerance.
  EXPECT_NEAR(ramp.Evaluate(1.1f) - ramp.Evaluate(0.9f), 0.2f, 0.02f);
}

TEST(ClipTimingTest, WrapTimeByMode) {
  struct Case {
    WrapMode mode;
    double time;
    float expected;
  };
  // The clip is 1 second long. Looping takes -0.25 to 0.75, counting back from the end. Ping-pong
  // runs back during the second pass, so 1.25 becomes 2 - 1.25 = 0.75, and 2.25 is forwards again
  // at 0.25. The last two modes stop at the ends.
  const Case cases[] = {
      {WrapMode::Loop, 2.25, 0.25f},     {WrapMode::Loop, -0.25, 0.75f}, {WrapMode::PingPong, 1.25, 0.75f},
      {WrapMode::PingPong, 2.25, 0.25f}, {WrapMode::Once, 3, 1},         {WrapMode::ClampForever, -1, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(WrapTime(c.time, 1, c.mode), c.expected, 1e-6) << c.time;
}

AnimationClip ThreeEvents(bool loop) {
  AnimationClip clip;
  clip.name = "three";
  clip.length = 1;
  clip.loop = loop;
  for (int i = 0; i < 3; ++i) {
    AnimationEvent e;
    e.time = 0.2f + 0.3f * static_cast<float>(i);  // 0.2, 0.5, 0.8
    e.function = "E";
    // The argument numbers the event 1 to 3, which is how the results below tell them apart.
    e.argument = MethodArg::Int(i + 1);
    clip.events.push_back(e);
  }
  return clip;
}

// Reduces the crossed events to their numbers, in the order given. includeFrom decides whether an
// event exactly at the start of the range counts; the end of the range counts either way.
std::vector<int> Crossed(const AnimationClip& clip, double from, double to, bool includeFrom, WrapMode mode) {
  std::vector<AnimationEvent> events;
  CollectCrossedEvents(clip, from, to, includeFrom, mode, events);
  std::vector<int> order;
  for (const AnimationEvent& e : events) order.push_back(e.argument.intValue);
  return order;
}

TEST(ClipTimingTest, EveryKeyCrossedFiresOncePerCrossingInTimeOrder) {
  const AnimationClip loop = ThreeEvents(true);
  EXPECT_EQ(Crossed(loop, 0, 0.9, true, WrapMode::Default), (std::vector<int>{1, 2, 3}));
  // Two and a half passes in one update.
  EXPECT_EQ(Crossed(loop, 0.1, 2.6, false, WrapMode::Default), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2}));
  // An event exactly at the end of the last update is not given again.
  EXPECT_EQ(Crossed(loop, 0.5, 0.6, false, WrapMode::Default), (std::vector<int>{}));
  // A first update may take no time at all and must still give an event that lies right at its
  // start.
  EXPECT_EQ(Crossed(loop, 0.5, 0.5, true, WrapMode::Default), (std::vector<int>{2}));
  // Running backwards meets them in reverse.
  EXPECT_EQ(Crossed(loop, 1.9, 0.9, false, WrapMode::Default), (std::vector<int>{3, 2, 1}));
  // Ping-pong: forwards, then backwards.
  EXPECT_EQ(Crossed(loop, 0, 2, false, WrapMode::PingPong), (std::vector<int>{1, 2, 3, 3, 2, 1}));
  // A clip that plays once gives its events once, however long it runs past its end.
  const AnimationClip once = ThreeEvents(false);
  EXPECT_EQ(Crossed(once, 0, 5, false, WrapMode::Default), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Crossed(once, 1, 9, false, WrapMode::Default), (std::vector<int>{}));
}

TEST(ClipTimingTest, ManySmallUpdatesGiveTheSameEventsAsOneLongOne) {
  const AnimationClip loop = ThreeEvents(true);
  const std::vector<int> whole = Crossed(loop, 0, 3.7, true, WrapMode::Default);
  std::vector<int> inSteps;
  double t = 0;
  bool first = true;
  for (double step : {0.2, 0.3, 0.0, 0.45, 1.0 / 3.0, 0.8, 0.6, 1.3333}) {
    const double next = std::min(t + step, 3.7);
    // Just the first range includes its start. Otherwise an event on a border, such as the one at
    // 0.2 after the first step, would be given by both ranges that touch it.
    for (int e : Crossed(loop, t, next, first, WrapMode::Default)) inSteps.push_back(e);
    first = false;
    t = next;
  }
  // The steps add up to about 4.02, so the last one was cut at 3.7 and this range is empty. It
  // fills the gap if the steps are changed to end earlier.
  for (int e : Crossed(loop, t, 3.7, false, WrapMode::Default)) inSteps.push_back(e);
  EXPECT_EQ(inSteps, whole);
  EXPECT_EQ(whole.size(), 11u);  // 3 passes of 3, then 0.2 and 0.5 of the fourth
}

TEST(ClipTimingTest, AnEventAtTheEndOfALoopFiresEveryPass) {
  AnimationClip clip = ThreeEvents(true);
  clip.events.clear();
  AnimationEvent end;
  end.time = 1;
  end.function = "End";
  clip.events.push_back(end);
  std::vector<AnimationEvent> events;
  double t = 0;
  // 95 frames of 1/30 second make about 3.17 seconds, so the end is passed at 1, 2 and 3. Each
  // frame starts where the one before ended. An event at the clip's length also touches the start
  // of the next pass, but it must count once per pass and not at time 0.
  for (int frame = 0; frame < 95; ++frame, t += 1.0 / 30.0)
    CollectCrossedEvents(clip, t, t + 1.0 / 30.0, frame == 0, WrapMode::Default, events);
  EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace engine
