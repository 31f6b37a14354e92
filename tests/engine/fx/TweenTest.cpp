// Single tweens: end values, easing, start timing, loops, rotations, clocks, shakes, fades,
// completion and kills, and targets that go away.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ShakeTweener.h"
#include "engine/fx/TweenManager.h"
#include "engine/fx/Tweens.h"
#include "engine/fx/WorldService.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/fx/FxTest.h"

namespace engine::test {
namespace {

class TweenTest : public FxTest {
 protected:
  // The position is set before any tween is made on the object, so a tween without a delay starts
  // from it.
  Transform& Made(Vec3 position = {}) {
    GameObject& o = world.CreateObject("o");
    o.transform().setLocalPosition(position);
    return o.transform();
  }
};

float X(const Transform& t) { return t.localPosition().x; }
float Y(const Transform& t) { return t.localPosition().y; }

struct EaseCase {
  const char* name;
  // GoogleTest finds this function by argument lookup and prints the case's name in its messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
  Ease ease;
};

class EaseEndTest : public TweenTest, public testing::WithParamInterface<EaseCase> {};

TEST_P(EaseEndTest, EndsExactlyOnTheEndValue) {
  // The curve has to hit 0 and 1 exactly, and the tween has to write exactly 3.7f. Adding the
  // scaled distance to the start could miss that by a rounding error, hence EXPECT_EQ and not a
  // tolerance.
  const Ease ease = GetParam().ease;
  EXPECT_EQ(Evaluate(ease, 0), 0);
  EXPECT_EQ(Evaluate(ease, 1), 1);
  Transform& t = Made({0, 0.3f, 0});
  Tween tween = DOLocalMoveY(t, 3.7f, 0.3f).SetEase(ease);
  // Eight frames are about 0.267 s and eleven about 0.367 s. Both stay clear of the 0.3 s end,
  // where the rounding of the summed frame times would decide whether the tween has finished.
  Frames(8, 1.0f / 30);
  EXPECT_TRUE(tween.IsActive());
  Frames(3, 1.0f / 30);
  EXPECT_EQ(Y(t), 3.7f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseEndTest,
                         testing::Values(EaseCase{"linear", Ease::Linear}, EaseCase{"inSine", Ease::InSine},
                                         EaseCase{"outSine", Ease::OutSine}, EaseCase{"inOutSine", Ease::InOutSine},
                                         EaseCase{"inQuad", Ease::InQuad}, EaseCase{"outQuad", Ease::OutQuad},
                                         EaseCase{"inOutQuad", Ease::InOutQuad}, EaseCase{"inCubic", Ease::InCubic},
                                         EaseCase{"outCubic", Ease::OutCubic}, EaseCase{"inOutCubic", Ease::InOutCubic},
                                         EaseCase{"inBack", Ease::InBack}, EaseCase{"outBack", Ease::OutBack},
                                         EaseCase{"inOutBack", Ease::InOutBack},
                                         EaseCase{"outBounce", Ease::OutBounce}),
                         CaseName());

TEST_F(TweenTest, EasesPassTheirMidpoints) {
  struct Case {
    Ease ease;
    float half;
  };
  // Each curve is checked directly and then through a tween: four frames are half of a one second
  // move over 10 units. InCubic gives 0.5 * 0.5 * 0.5 = 0.125, so x reads 1.25. OutBack is already
  // past its target there, at about 10.88.
  for (const Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                       Case{Ease::InOutQuad, 0.5f}, Case{Ease::InCubic, 0.125f}, Case{Ease::OutCubic, 0.875f},
                       Case{Ease::OutBack, 1.0876975f}, Case{Ease::InOutSine, 0.5f}}) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-6) << static_cast<int>(c.ease);
    Transform& t = Made();
    DOLocalMoveX(t, 10, 1).SetEase(c.ease);
    Frames(4);
    EXPECT_NEAR(X(t), 10 * c.half, 1e-5) << static_cast<int>(c.ease);
  }
  // InOutQuad at a quarter, OutBack past its end value.
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
  // Without SetEase a tween eases out (quadratic).
  Transform& t = Made();
  // At half time the default gives 1 - 0.5 * 0.5 = 0.75.
  DOLocalMoveX(t, 1, 1);
  Frames(4);
  EXPECT_FLOAT_EQ(X(t), 0.75f);
}

// Makes a tween from its per-frame work, as game code does.
class TweenMaker : public Component {
 public:
  Tween tween;
  void OnFrame() override {
    // The check on the handle lets only the first frame make a tween. Lasting four steps, it moves
    // a quarter of the way per frame.
    if (!tween.valid()) tween = DOLocalMoveX(transform(), 1, 4 * kStep).SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, ATweenStartsTheFrameAfterItIsMade) {
  TweenMaker& maker = world.CreateObject("maker").AddComponent<TweenMaker>();
  Frames(1);
  ASSERT_TRUE(maker.tween.valid());
  // The tween was made during the first frame's own work, and that frame must not advance it. The
  // second frame is its first step, so x reads 0.25 and not 0.5.
  EXPECT_EQ(maker.tween.Elapsed(), 0);
  EXPECT_EQ(X(maker.transform()), 0);
  Frames(1);
  EXPECT_EQ(X(maker.transform()), 0.25f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
  Transform& t = Made();
  // The move occupies 0.25 .. 0.75 s, after the delay.
  Tween tween = DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  Frames(1);
  // A tween waiting out its delay counts as playing.
  EXPECT_TRUE(tween.IsPlaying());
  t.setLocalPosition({2, 0, 0});  // moved while the tween waits
  Frames(1);
  // The delay has just run out, and the start value is the 2 set meanwhile, not the 0 from when
  // the tween was made. The move thus goes from 2 down to 1 and passes 1.5 halfway.
  EXPECT_EQ(X(t), 2);
  Frames(2);
  EXPECT_EQ(X(t), 1.5f);
  Frames(2);
  EXPECT_EQ(X(t), 1);
  // The delay is part of the duration: 0.25 + 0.5.
  EXPECT_EQ(tween.Duration(), 0.75);
}

struct LoopCase {
  const char* name;
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
  // The number of cycles played in all, not of extra repeats: 3 means three cycles of two steps
  // each, so six readings.
  int loops;
  LoopType type;
  std::vector<float> xs;  // after each 1/8 s step of a 1/4 s linear move from 0 to 1
};

class LoopTest : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopsRestartOrComeBack) {
  const LoopCase& c = GetParam();
  Transform& t = Made();
  int completions = 0;
  DOLocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
  std::vector<float> xs;
  // The list of readings is as long as the whole run, so completion is due on its last entry and
  // nowhere before.
  for (size_t i = 0; i < c.xs.size(); ++i) {
    Frames(1);
    xs.push_back(X(t));
    EXPECT_EQ(completions, i + 1 == c.xs.size() ? 1 : 0) << i;
  }
  EXPECT_EQ(xs, c.xs);
  // Frames after the end must not complete the tween a second time.
  Frames(3);
  EXPECT_EQ(completions, 1);
}

// A Restart cycle that is followed by another reads 0 at its border, while the final one stays on
// 1. With Yoyo the number of cycles decides the resting place: an even count ends back on 0, an
// odd one on 1.
INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         testing::Values(LoopCase{"once", 1, LoopType::Restart, {0.5f, 1}},
                                         LoopCase{"restart", 3, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
                                         LoopCase{"yoyo", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
                                         LoopCase{"yoyoOdd", 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}}),
                         CaseName());

TEST_F(TweenTest, AnEndlessTweenRunsUntilKilledAndCompletesAtItsCycleEnd) {
  Transform& t = Made();
  int completions = 0;
  Tween tween = DOLocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
  // 41 frames are 5.125 s: twenty full cycles of 0.25 s and half of another, which puts x at 0.5.
  Frames(41);
  EXPECT_TRUE(tween.IsPlaying());
  // An endless tween has no total length and reports a negative one, so callers must not use the
  // value as a time.
  EXPECT_LT(tween.Duration(), 0);
  EXPECT_EQ(X(t), 0.5f);
  // With no last cycle to jump to, completing takes the tween to the end of the cycle it is in.
  tween.Kill(true);
  EXPECT_EQ(X(t), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// The angles are degrees about z. With relative set, "to" is an amount added to "from", otherwise
// it is the target angle. "half" and "end" are the readings after 0.25 s and 0.5 s.
struct RotateCase {
  const char* name;
  friend void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.name; }
  RotateMode mode;
  bool relative;
  float from, to, half, end;
};

class RotateTest : public TweenTest, public testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, TurnsTheWayItsModeSays) {
  const RotateCase& c = GetParam();
  Transform& t = Made();
  t.setLocalEulerAngles({0, 0, c.from});
  DOLocalRotate(t, {0, 0, c.to}, 0.5f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
  Frames(2);
  // The reading on the way is compared with a float tolerance, but the final angle must be exact.
  EXPECT_FLOAT_EQ(t.localEulerAngles().z, c.half);
  Frames(2);
  EXPECT_EQ(t.localEulerAngles().z, c.end);
  EXPECT_EQ(t.localEulerAngles().x, 0);
}

// Fast takes the shorter way: 350 to 10 is a turn of +20, so halfway reads 360, unwrapped, and the
// end reads 10 as it was given. FastBeyond360 takes the numbers literally: 350 to 10 is -340, with
// 180 halfway. A relative turn is not shortened even under Fast: 10 - 780 = -770, with 10 - 390 =
// -380 halfway.
INSTANTIATE_TEST_SUITE_P(Rotations, RotateTest,
                         testing::Values(RotateCase{"shortWay", RotateMode::Fast, false, 350, 10, 360, 10},
                                         RotateCase{"shortWayBack", RotateMode::Fast, false, 10, 350, 0, 350},
                                         RotateCase{"literal", RotateMode::FastBeyond360, false, 350, 10, 180, 10},
                                         // A relative turn goes the whole way, several turns included.
                                         RotateCase{"relative", RotateMode::Fast, true, 10, -780, -380, -770},
                                         RotateCase{"relativeLiteral", RotateMode::FastBeyond360, true, 0, 75, 37.5f,
                                                    75}),
                         CaseName());

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesStandStill) {
  Transform& scaled = Made();
  Transform& unscaled = Made();
  DOLocalMoveX(scaled, 1, 0.5f).SetEase(Ease::Linear);
  Tween real = DOLocalMoveX(unscaled, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  Time::setTimeScale(0);
  Frames(2);
  EXPECT_EQ(X(unscaled), 0.5f);
  EXPECT_EQ(X(scaled), 0);
  Frames(2);
  EXPECT_EQ(X(unscaled), 1);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(X(scaled), 0);
  // The scaled tween gained no time while the scale was 0, so it now needs its full 0.5 s, which
  // is these four frames.
  Time::setTimeScale(1);
  Frames(4);
  EXPECT_EQ(X(scaled), 1);
}

TEST_F(TweenTest, MovesInWorldOrLocalSpaceAndSnaps) {
  GameObject& parent = world.CreateObject("parent");
  parent.transform().setLocalPosition({10, 0, 0});
  GameObject& child = world.CreateObject("child", &parent);
  // The target is a world position. Under a parent at 10 the child's local x has to become 2.
  DOMoveX(child.transform(), 12, 0.25f);
  Frames(2);
  EXPECT_EQ(child.transform().position().x, 12);
  EXPECT_EQ(X(child.transform()), 2);

  // The last argument turns on snapping, so every value written on the way must be a whole number.
  DOLocalMoveY(child.transform(), -1, 0.2f, true).SetEase(Ease::Linear);
  child.transform().setLocalPosition({2, 20, 0});
  // The move lasts six of these frames; the loop runs eight to cover the end value and the frames
  // after it.
  for (int i = 0; i < 8; ++i) {
    Frames(1, 1.0f / 30);
    EXPECT_EQ(Y(child.transform()), std::round(Y(child.transform()))) << i;
  }
  EXPECT_EQ(Y(child.transform()), -1);
}

struct ShakeCase {
  const char* name;
  friend void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }
  bool fadeOut;
};

class ShakeTest : public TweenTest, public testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, SwingsBothWaysWithinStrengthAndEndsOnTheStartRotation) {
  Transform& t = Made();
  t.setLocalEulerAngles({0, 0, 30});
  // Half a second, up to 10 degrees about z only, 60 swings a second, randomness 90.
  Tween shake = DOShakeRotation(t, 0.5f, Vec3{0, 0, 10}, 60, 90, GetParam().fadeOut);
  // The swings are worked out when the tween is made, before any frame has run, so they can be
  // checked directly on its node. The assertion below stops the test if the node is of another
  // type, before the pointer is used.
  const auto* node = dynamic_cast<const ShakeTweener*>(shake.node().get());
  ASSERT_NE(node, nullptr);
  const std::vector<Vec3>& swings = node->swings();
  // The list has one more entry than there are swings, since it holds both the zero at the start
  // and the zero at the end. That makes n the index of the last entry.
  const int n = static_cast<int>(swings.size()) - 1;
  ASSERT_EQ(n, 30);  // 60 swings a second for half a second
  EXPECT_EQ(swings.front(), Vec3{});
  EXPECT_EQ(swings.back(), Vec3{});
  for (int i = 1; i < n; ++i) {
    const float z = swings[static_cast<size_t>(i)].z;
    EXPECT_EQ(swings[static_cast<size_t>(i)].x, 0);
    // With fadeOut the limit shrinks in a straight line: at i = 15 of 30 it is 10 * 15 / 30 = 5,
    // so the swing must lie between 2.5 and 5. Without it the range stays 5 to 10 throughout.
    const float cap = GetParam().fadeOut ? 10.0f * static_cast<float>(n - i) / static_cast<float>(n) : 10.0f;
    EXPECT_LE(std::fabs(z), cap + 1e-5f) << i;
    EXPECT_GE(std::fabs(z), cap * 0.5f - 1e-5f) << i;  // randomness 90: at most half short
    // A negative product means that neighbouring swings point opposite ways. The first swing is
    // left out because the entry before it is the zero start.
    if (i > 1) {
      EXPECT_LT(z * swings[static_cast<size_t>(i) - 1].z, 0) << i;
    }
  }

  bool moved = false;
  // These 32 frames cover exactly the half second of the shake; the one after the loop makes sure
  // that the end has been passed.
  for (int i = 0; i < 32; ++i) {
    Frames(1, 1.0f / 64);
    const float z = t.localEulerAngles().z;
    EXPECT_LE(std::fabs(z - 30), 10 + 1e-4f);
    // Without this a tween that never moved the object would satisfy the bounds as well.
    moved = moved || std::fabs(z - 30) > 1;
  }
  Frames(1, 1.0f / 64);
  EXPECT_TRUE(moved);
  EXPECT_EQ(t.localEulerAngles(), (Vec3{0, 0, 30}));
  EXPECT_FALSE(shake.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Shakes, ShakeTest, testing::Values(ShakeCase{"fadeOut", true}, ShakeCase{"steady", false}),
                         CaseName());

TEST_F(TweenTest, ShakesRepeatUnderASeedAndLeaveTheGamesRandomAlone) {
  Random::Seed(9);
  // The value that the game's generator gives first after this seed. Seeding again rewinds it, so
  // the last check fails if making a shake draws from that generator.
  const float expected = Random::value();
  Random::Seed(9);
  Transform& t = Made();
  TweenManager& manager = WorldService<TweenManager>::Of(world);
  // Seeding before each of the two shakes gives them equal swings. The third shake, made without
  // seeding, goes on from where the second left the manager's generator and must differ.
  manager.Seed(4);
  Tween a = DOShakeRotation(t, 0.5f, 20.0f);
  manager.Seed(4);
  Tween b = DOShakeRotation(t, 0.5f, 20.0f);
  // Returns a copy, as a lambda without a declared return type drops the reference. The cast is to
  // a reference, so a node of another type throws instead of giving null.
  const auto swings = [](const Tween& s) { return dynamic_cast<const ShakeTweener&>(*s.node()).swings(); };
  EXPECT_EQ(swings(a), swings(b));
  EXPECT_NE(swings(a), swings(DOShakeRotation(t, 0.5f, 20.0f)));
  EXPECT_EQ(Random::value(), expected);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
  SpriteRenderer& sprite = world.CreateObject("s").AddComponent<SpriteRenderer>();
  sprite.color = {0.2f, 0.4f, 0.6f, 1};
  DOFade(sprite, 0, 1).SetEase(Ease::Linear);
  Frames(4);
  // Halfway the alpha is 0.5, and the other three channels must be equal to the bit.
  EXPECT_EQ(sprite.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  Frames(4);
  EXPECT_EQ(sprite.color, (Color{0.2f, 0.4f, 0.6f, 0}));
  // Unlike the fade, this moves all four channels, the alpha back from 0 included.
  DOColor(sprite, Color{1, 1, 1, 1}, 0.5f);
  Frames(4);
  EXPECT_EQ(sprite.color, Color::White());
}

struct FinishCase {
  const char* name;
  friend void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }
  // The frame runner is passed in because the lambdas in the case list stand outside the fixture
  // and cannot call Frames themselves.
  std::function<void(Tween&, std::function<void(int)>)> finish;  // gets the tween and a frame runner
  int completions;
  float x;  // of a 1/2 s linear move from 0 to 1
};

class FinishTest : public TweenTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, OnCompleteRunsOnceOrNever) {
  Transform& t = Made();
  int completions = 0;
  Tween tween = DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  GetParam().finish(tween, [this](int n) { Frames(n); });
  // Six more frames last longer than the whole move, so a killed tween that was still running
  // would show up as x = 1.
  Frames(6);
  EXPECT_EQ(completions, GetParam().completions);
  EXPECT_EQ(X(t), GetParam().x);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Finishes, FinishTest,
                         testing::Values(FinishCase{"played", [](Tween&, auto frames) { frames(4); }, 1, 1},
                                         FinishCase{"killCompleting",
                                                    [](Tween& tween, auto frames) {
                                                      frames(1);
                                                      // Killed at x = 0.25, the tween must jump to 1 and
                                                      // run OnComplete at once.
                                                      tween.Kill(true);
                                                    },
                                                    1, 1},
                                         FinishCase{"killCompletingTwice",
                                                    [](Tween& tween, auto) {
                                                      // No frame has run yet, so the tween has not
                                                      // started; completing must still write the end
                                                      // value. The two calls after it find the tween
                                                      // finished and must change nothing.
                                                      tween.Kill(true);
                                                      tween.Kill(true);
                                                      tween.Complete();
                                                    },
                                                    1, 1},
                                         FinishCase{"completeAfterTheEnd",
                                                    [](Tween& tween, auto frames) {
                                                      frames(4);
                                                      // The tween completed by itself in the fourth frame,
                                                      // so this call must not add a second completion.
                                                      tween.Kill(true);
                                                    },
                                                    1, 1},
                                         FinishCase{"killed",
                                                    [](Tween& tween, auto frames) {
                                                      frames(1);
                                                      // A plain kill neither completes nor jumps: x keeps
                                                      // the value of one frame, 0.125 of 0.5 s.
                                                      tween.Kill();
                                                    },
                                                    0, 0.25f}),
                         CaseName());

TEST_F(TweenTest, KillingFromOnCompleteDoesNotRunItAgain) {
  Transform& t = Made();
  int completions = 0;
  // Declared before it is assigned, because the callback refers to the handle and has to find the
  // finished tween in it.
  Tween tween;
  tween = DOLocalMoveX(t, 1, 0.25f).OnComplete([&] {
    ++completions;
    // This call comes from inside the completion it asks for. The tween must already count as
    // completed by then, or the callback would run again.
    tween.Kill(true);
  });
  Frames(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PauseHoldsATweenUntilPlay) {
  Transform& t = Made();
  Tween tween = DOLocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  // A paused tween is still active, only not playing. The three frames below do not count towards
  // its time, so after Play it goes on from 0.25 to 0.5 instead of catching up.
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  Frames(3);
  EXPECT_EQ(X(t), 0.25f);
  tween.Play();
  Frames(1);
  EXPECT_EQ(X(t), 0.5f);
}

TEST_F(TweenTest, DOKillStopsTheTweensOfOneObject) {
  Transform& a = Made();
  Transform& b = Made();
  DOLocalMoveX(a, 1, 0.5f);
  DOLocalMoveY(a, 1, 0.5f);
  DOLocalMoveX(b, 1, 0.5f);
  Frames(1);
  // The result is the number of tweens stopped: both of a's, whichever property they move, and not
  // b's.
  EXPECT_EQ(DOKill(a.gameObject()), 2);
  const Vec3 held = a.localPosition();
  Frames(4);
  EXPECT_EQ(a.localPosition(), held);
  EXPECT_EQ(X(b), 1);

  DOLocalMoveX(a, 5, 0.5f);
  // The two tweens killed earlier no longer count. This one is completed before its first frame,
  // so x jumps straight to 5.
  EXPECT_EQ(DOKill(a.gameObject(), true), 1);
  EXPECT_EQ(X(a), 5);
}

TEST_F(TweenTest, DOToTweensAnyValue) {
  float volume = 1;
  // The value is reached only through the getter and the setter. The world is passed in because
  // there is no object to take it from.
  DOTo(
      world, [&] { return volume; }, [&](float v) { volume = v; }, 0, 0.5f)
      .SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(volume, 0.5f);
  Frames(2);
  EXPECT_EQ(volume, 0);

  LogLines log;
  // Without a getter there is no start value to read, so the call logs and hands back an empty
  // tween.
  EXPECT_FALSE(DOTo(
                   world, {}, [](float) {}, 1, 1)
                   .valid());
  EXPECT_TRUE(log.Contains("DOTo"));
}

// The tween's object goes mid-tween: nothing more is written, OnComplete never runs.
TEST_F(TweenTest, TweensOnAGoneTargetStopQuietly) {
  struct Case {
    const char* name;
    std::function<void(GameObject&, World&)> remove;
  };
  // The object goes at the end of the frame, at once, or along with its parent. Each pass builds a
  // new pair of objects, since the one before removed its own.
  for (const Case& c :
       {Case{"destroy", [](GameObject&o, World&w) { w.Destroy(o); }},
        Case{"destroyNow", [](GameObject&o, World&w) { w.DestroyImmediate(o); }},
        Case{"destroyParent", [](GameObject&o, World&w) { w.Destroy(o.transform().parent()->gameObject()); }}}) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& o = world.CreateObject("o", &parent);
    int completions = 0;
    Tween move = DOLocalMoveY(o.transform(), 5, 1).OnComplete([&] { ++completions; });
    Tween shake = DOShakeRotation(o.transform(), 1, 10.0f).OnComplete([&] { ++completions; });
    Frames(2);
    c.remove(o, world);
    // Twelve frames in all are 1.5 s, longer than both tweens, so a completion that was still
    // pending would have run by now.
    Frames(10);
    EXPECT_EQ(completions, 0) << c.name;
    EXPECT_FALSE(move.IsActive()) << c.name;
    EXPECT_FALSE(shake.IsActive()) << c.name;
    move.Kill(true);  // nothing to complete
    EXPECT_EQ(completions, 0) << c.name;
  }
  // The manager must not keep entries for tweens whose targets are gone.
  EXPECT_EQ(WorldService<TweenManager>::Of(world).activeCount(), 0);
}

TEST_F(TweenTest, AFadeStopsWhenItsRendererGoesAndTheObjectStays) {
  GameObject& o = world.CreateObject("o");
  SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
  Tween fade = DOFade(sprite, 0, 1);
  Frames(2);
  // This destroys the component alone. The fade is bound to the renderer it writes to and ends
  // with it, while the object lives on.
  world.Destroy(sprite);
  Frames(10);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(o.isDestroyed());
}

TEST_F(TweenTest, TheManagerGoesWithItsWorld) {
  // The callback holds a copy of this pointer, so the use count shows whether the tween and its
  // callback still exist.
  auto token = std::make_shared<int>(0);
  {
    World other;
    Transform& t = other.CreateObject("o").transform();
    DOLocalMoveX(t, 1, 10).OnComplete([token] { ++*token; });
    other.Step(kStep);
    EXPECT_EQ(WorldService<TweenManager>::Of(other).activeCount(), 1);
    EXPECT_EQ(token.use_count(), 2);
  }
  // Back at 1: destroying the world freed the manager, the tween and the callback. The value 0
  // shows that OnComplete did not run on the way out.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(*token, 0);
  // A new world gets a manager of its own that starts with no tweens.
  World fresh;
  EXPECT_EQ(WorldService<TweenManager>::Of(fresh).activeCount(), 0);
}

}  // namespace
}  // namespace engine::test
