// Sequences: placement (Append, Join, Insert, intervals), chained values, callbacks and completion,
// loops, clocks, refused additions and nesting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/Tweens.h"
#include "tests/engine/fx/FxTest.h"

namespace engine::test {
namespace {

// Linear easing makes each value proportional to elapsed time, which lets the tests compare exact
// floats at frame boundaries.
class SequenceTest : public FxTest {
 protected:
  Transform& Made() { return world.CreateObject("o").transform(); }
  static Tween Linear(Tween tween) { return tween.SetEase(Ease::Linear); }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
  Transform& t = Made();
  Sequence seq = MakeSequence(world);
  // Append places a tween at the current end, Join at the start of the tween appended before it,
  // and Insert at an absolute time. The insert ends at 0.75, well before the end, so it adds
  // nothing to the total of 2.5.
  seq.Append(Linear(DOLocalMoveY(t, 1, 1)))              // 0 .. 1
      .Join(Linear(DOLocalMoveX(t, 2, 0.5f)))            // 0 .. 0.5
      .AppendInterval(0.5f)                              // 1 .. 1.5
      .Append(Linear(DOLocalMoveY(t, 0, 1)))             // 1.5 .. 2.5, from 1
      .Insert(0.25f, Linear(DOLocalMoveZ(t, 4, 0.5f)));  // 0.25 .. 0.75
  EXPECT_EQ(seq.Duration(), 2.5);
  int completions = 0;
  seq.OnComplete([&] { ++completions; });

  struct At {
    float x, y, z;
  };
  // Row i holds the position at 0.25 * (i + 1) seconds. At 0.5 s x has finished at 2, y is halfway
  // at 0.5, and z is halfway through its 0.25 .. 0.75 slot at 2. At 1.75 s y is a quarter of the
  // way back from 1, which gives 0.75.
  const std::vector<At> expected = {{1, 0.25f, 0}, {2, 0.5f, 2},  {2, 0.75f, 4}, {2, 1, 4},     {2, 1, 4},
                                    {2, 1, 4},     {2, 0.75f, 4}, {2, 0.5f, 4},  {2, 0.25f, 4}, {2, 0, 4}};
  for (size_t i = 0; i < expected.size(); ++i) {
    Frames(2);  // a quarter second
    const Vec3 p = t.localPosition();
    EXPECT_EQ(p, (Vec3{expected[i].x, expected[i].y, expected[i].z})) << "at " << 0.25 * (i + 1) << " s";
    // Completion has to fall on the tenth row, at 2.5 s, and not on an earlier one.
    EXPECT_EQ(completions, i + 1 == expected.size() ? 1 : 0);
  }
  EXPECT_FALSE(seq.IsActive());
}

// Moves on one value one after another: each starts from where the one before ended, also when a
// single long frame crosses them.
TEST_F(SequenceTest, ChainedMovesOnOneValueStartWhereThePreviousEnded) {
  // The short frame visits every stage. The long one jumps over the first move and the whole
  // interval, landing 0.125 s into the last move, which runs from 2.0 to 2.25 s.
  for (const float frame : {0.125f, 2.125f}) {
    Transform& t = Made();
    t.setLocalPosition({0, -20, 0});
    Sequence seq = MakeSequence(world);
    seq.Append(Linear(DOLocalMoveY(t, -4.2f, 0.25f))).AppendInterval(1.75f).Append(Linear(DOLocalMoveY(t, -10, 0.25f)));
    Frames(1, frame);
    if (frame > 2) {
      // Halfway from -4.2 to -10 is -7.1. Had the second move taken the original -20 as its start,
      // the value here would be -15.
      EXPECT_NEAR(t.localPosition().y, -7.1f, 1e-5);
      continue;
    }
    Frames(1, frame);
    EXPECT_EQ(t.localPosition().y, -4.2f);
    // Sixteen frames have now run, which is 2 s: the interval has just ended and the second move
    // has not yet changed the value.
    Frames(14, frame);
    EXPECT_EQ(t.localPosition().y, -4.2f);
    Frames(2, frame);
    EXPECT_EQ(t.localPosition().y, -10);
    EXPECT_FALSE(seq.IsActive());
  }
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingAddedBefore) {
  Transform& t = Made();
  Sequence seq = MakeSequence(world);
  // The move shifts from 0 .. 0.5 to 0.5 .. 1, so after four frames x still reads 0 and after six
  // it is halfway.
  seq.Append(Linear(DOLocalMoveX(t, 1, 0.5f))).PrependInterval(0.5f);
  EXPECT_EQ(seq.Duration(), 1);
  Frames(4);
  EXPECT_EQ(t.localPosition().x, 0);
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 0.5f);
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(SequenceTest, CallbacksFireOnceInTimeOrderThenOnComplete) {
  // With a frame of 10 s everything falls into a single step, yet the order must still follow the
  // timeline: "half" sits at 0.25 s although it was added after the move. "moved" and "end" share
  // the time 0.5 s, and the tween's own completion comes first. The remaining frames must add
  // nothing.
  for (const float frame : {0.125f, 10.0f}) {
    std::vector<std::string> journal;
    Transform& t = Made();
    Sequence seq = MakeSequence(world);
    seq.AppendCallback([&] { journal.push_back("start"); })
        .Append(DOLocalMoveX(t, 1, 0.5f).OnComplete([&] { journal.push_back("moved"); }))
        .InsertCallback(0.25f, [&] { journal.push_back("half"); })
        .AppendCallback([&] { journal.push_back("end"); })
        .OnComplete([&] { journal.push_back("done"); });
    Frames(8, frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "half", "moved", "end", "done"})) << frame;
  }
}

TEST_F(SequenceTest, KillCompletingJumpsToTheEndAndCompletesOnce) {
  std::vector<std::string> journal;
  Transform& t = Made();
  Sequence seq = MakeSequence(world);
  seq.Append(DOLocalMoveX(t, 1, 0.5f))
      .AppendCallback([&] { journal.push_back("crossed"); })
      .Append(DOLocalMoveY(t, 2, 0.5f))
      .OnComplete([&] { journal.push_back("done"); });
  Frames(1);
  // Only 0.125 s has passed, so the y move has not begun; the jump must still bring it to its end
  // value. The second call finds a finished sequence and must not complete it again.
  seq.Kill(true);
  seq.Kill(true);
  Frames(10);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 2, 0}));
  // A jump does not run the callbacks it passes over.
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));

  // Killing without completing leaves values where they are.
  Transform& u = Made();
  Sequence other = MakeSequence(world);
  int completions = 0;
  other.Append(Linear(DOLocalMoveX(u, 1, 0.5f))).OnComplete([&] { ++completions; });
  // Two frames are 0.25 s of a 0.5 s move, so x stands at 0.5 when the sequence is killed.
  Frames(2);
  other.Kill();
  Frames(4);
  EXPECT_EQ(u.localPosition().x, 0.5f);
  EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, LoopsRewindTheTweensAndRunTheCallbacksEachTime) {
  struct Case {
    LoopType type;
    std::vector<float> xs;
  };
  // The second reading falls on the border between the two cycles. Restart reads 0 there, because
  // the border already belongs to the next cycle, and only the last cycle rests on 1. Yoyo reads 1
  // at the turn and comes back to 0.
  for (const Case& c : {Case{LoopType::Restart, {0.5f, 0, 0.5f, 1}}, Case{LoopType::Yoyo, {0.5f, 1, 0.5f, 0}}}) {
    Transform& t = Made();
    int ticks = 0, completions = 0;
    Sequence seq = MakeSequence(world);
    seq.Append(Linear(DOLocalMoveX(t, 1, 0.25f))).AppendCallback([&] { ++ticks; }).SetLoops(2, c.type).OnComplete([&] {
      ++completions;
    });
    std::vector<float> xs;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      Frames(1);
      xs.push_back(t.localPosition().x);
    }
    EXPECT_EQ(xs, c.xs);
    // Callbacks run on the way forward only.
    EXPECT_EQ(ticks, c.type == LoopType::Restart ? 2 : 1);
    // OnComplete belongs to the whole run, not to each loop.
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(SequenceTest, AnUnscaledSequenceRunsWhileTheTimeScaleIsZero) {
  Transform& t = Made();
  Sequence seq = MakeSequence(world);
  // The flag is set on the sequence alone; the tween inside has none of its own and follows the
  // clock of the sequence.
  seq.Append(Linear(DOLocalMoveX(t, 1, 0.5f))).SetUpdate(true);
  Time::setTimeScale(0);
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 0.5f);
  EXPECT_TRUE(seq.IsPlaying());
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 1);
  EXPECT_FALSE(seq.IsPlaying());
}

TEST_F(SequenceTest, RefusedAdditionsAreReportedAndChangeNothing) {
  Transform& t = Made();
  Transform& elsewhere = Made();
  LogLines log;
  // This tween plays by itself for one frame before the sequence exists, which is what makes it
  // unfit for adding later.
  Tween running = DOLocalMoveX(t, 1, 0.5f);
  Frames(1);
  Sequence seq = MakeSequence(world);
  Tween once = DOLocalMoveY(t, 1, 0.5f);
  seq.Append(once);
  seq.Append(once);     // already in a sequence
  seq.Append(running);  // started on its own
  seq.Append(seq);      // itself
  Tween endless = DOLocalMoveZ(elsewhere, 1, 0.5f).SetLoops(-1);
  seq.Append(endless);
  seq.Append(Tween());  // empty
  // Only the first Append counted: one 0.5 s tween. Each of the five refusals wrote exactly one
  // line.
  EXPECT_EQ(seq.Duration(), 0.5);
  EXPECT_EQ(log.lines().size(), 5u);
  EXPECT_TRUE(log.Contains("in a sequence already"));
  EXPECT_TRUE(log.Contains("has started"));
  EXPECT_TRUE(log.Contains("into itself"));
  EXPECT_TRUE(log.Contains("endless"));

  // A nested tween is the sequence's to control.
  once.Kill();
  // The kill is refused as well, so the tween plays on; y reaching 1 at the end of the test
  // depends on that.
  EXPECT_TRUE(log.Contains("controlled by its sequence"));
  Frames(1);
  seq.Append(DOLocalMoveZ(elsewhere, 1, 0.5f));  // the sequence has started
  EXPECT_TRUE(log.Contains("sequence that has started"));
  Frames(4);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0}));
}

TEST_F(SequenceTest, SequencesNest) {
  Transform& t = Made();
  Sequence inner = MakeSequence(world);
  inner.Append(Linear(DOLocalMoveX(t, 1, 0.25f))).AppendInterval(0.25f);
  Sequence outer = MakeSequence(world);
  // The y move fills 0 .. 0.25, the inner sequence 0.25 .. 0.75 (x rises until 0.5, then holds),
  // and the last x move 0.75 .. 1.
  outer.Append(Linear(DOLocalMoveY(t, 1, 0.25f))).Append(inner).Append(Linear(DOLocalMoveX(t, 0, 0.25f)));
  EXPECT_EQ(outer.Duration(), 1);
  LogLines log;
  Tween stray = DOLocalMoveZ(t, 1, 0.25f);
  inner.Append(stray);  // a nested sequence is fixed
  EXPECT_TRUE(log.Contains("inside another"));
  // The refused tween still exists by itself and would move z, spoiling the check for (0, 1, 0)
  // below.
  stray.Kill();
  EXPECT_EQ(outer.Duration(), 1);
  Frames(2);
  EXPECT_EQ(t.localPosition(), (Vec3{0, 1, 0}));
  Frames(2);
  EXPECT_EQ(t.localPosition().x, 1);
  Frames(6);
  EXPECT_EQ(t.localPosition().x, 0);
  EXPECT_FALSE(outer.IsActive());
}

// A sequence goes on when one of its tweens loses its target; one linked to a gone object stops.
TEST_F(SequenceTest, GoneTargetsAndLinks) {
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  int completions = 0;
  Sequence seq = MakeSequence(world);
  seq.Append(DOLocalMoveX(a.transform(), 1, 0.5f)).Append(DOLocalMoveX(b.transform(), 1, 0.5f));
  seq.OnComplete([&] { ++completions; });
  // The first target goes halfway through its own move, before the second move has begun at 0.5 s.
  Frames(2);
  world.Destroy(a);
  Frames(10);
  EXPECT_EQ(b.transform().localPosition().x, 1);
  EXPECT_EQ(completions, 1);

  GameObject& owner = world.CreateObject("owner");
  Sequence linked = MakeSequence(world);
  // The tween's target b outlives the owner, so only the link can stop this sequence. It shares
  // the counter with the first one, which therefore has to stay at 1.
  linked.Append(DOLocalMoveX(b.transform(), 5, 1)).SetLink(owner).OnComplete([&] { ++completions; });
  Frames(2);
  world.Destroy(owner);
  Frames(10);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(completions, 1);
  // The move set out from 1 and was stopped about a quarter of the way to 5.
  EXPECT_LT(b.transform().localPosition().x, 5);
}

}  // namespace
}  // namespace engine::test
