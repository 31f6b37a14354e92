/*
 * Drives sound groups through a SoundTestScene and checks which clip they choose, at what pitch
 * and pan, and how soon they may play again. A helper waits out the group's limit, plays, and
 * takes the choice from the event log and currentIdx. Where the draws must be known in advance, a
 * scripted random source is put in; it is global, so the fixture's teardown takes it out again
 * before the next test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundGroup.h"
#include "tests/game/audio/SoundTestScene.h"

namespace {

using sound_test::SoundTestScene;

// Gives the integers and reals it was handed, in order, then the last ones again.
class ScriptedRandom final : public engine::RandomSource {
 public:
  ScriptedRandom(std::deque<int> ints, std::deque<float> reals) : ints_(std::move(ints)), reals_(std::move(reals)) {}
  int NextInt(int, int) override { return Next(ints_); }
  float NextFloat(float, float) override { return Next(reals_); }

 private:
  template <class T>
  static T Next(std::deque<T>& values) {
    // The last value stays in the deque, so a script never runs dry. It must start with at least
    // one value, because front() on an empty deque is undefined.
    const T value = values.front();
    if (values.size() > 1) values.pop_front();
    return value;
  }
  std::deque<int> ints_;
  std::deque<float> reals_;
};

class SoundGroupTest : public testing::Test {
 protected:
  void TearDown() override { engine::Random::SetSource(nullptr); }

  // Plays the group once after waiting out its limit; returns the clip it chose (-1 when nothing played).
  int PlayAfterLimit(SoundTestScene& scene, SoundGroupId id, float pitchOffset = 0, float panning = 0) {
    // Run steps whole frames of 1/30 s, so this waits eight of them, about 0.267 s, which is past
    // the scene's default limit of 0.2 s.
    scene.Run(0.25f);
    // Only events logged from here on count, so an earlier play is not taken for this one.
    const std::size_t before = scene.log.events.size();
    scene.manager->Play(id, pitchOffset, panning);
    for (std::size_t i = before; i < scene.log.events.size(); ++i)
      if (scene.log.events[i].kind == engine::AudioEventKind::Play) return scene.Group(id).currentIdx;
    return -1;
  }
};

TEST_F(SoundGroupTest, RepeatLimitRunsOnRealTimeSoAPausedGameStillDropsTheSecondPlay) {
  SoundTestScene scene({.soundLimit = 0.25f});  // binary fractions keep the clock exact
  scene.Run(1.0f);
  engine::Time::setTimeScale(0);
  const double gameTime = engine::Time::time();
  scene.manager->Play(SoundGroupId::ROCK_DESTROYED, 0, 0);
  scene.Frames(1, 0.0625f);  // real time runs, game time stands
  scene.manager->Play(SoundGroupId::ROCK_DESTROYED, 0, 0);
  EXPECT_EQ(scene.log.Plays("ROCK_DESTROYED"), 1);
  // Exactly at the limit is still too soon; just past it plays.
  scene.Frames(3, 0.0625f);
  // One frame and then three more of 0.0625 s make exactly 0.25 s since the first play.
  scene.manager->Play(SoundGroupId::ROCK_DESTROYED, 0, 0);
  EXPECT_EQ(scene.log.Plays("ROCK_DESTROYED"), 1);
  // The plays dropped at 0.0625 s and 0.25 s must not have restarted the wait, or the next one,
  // 1/1024 s later, would be dropped too.
  scene.Frame(1.0f / 1024);
  scene.manager->Play(SoundGroupId::ROCK_DESTROYED, 0, 0);
  EXPECT_EQ(scene.log.Plays("ROCK_DESTROYED"), 2);
  EXPECT_EQ(engine::Time::time(), gameTime);
  engine::Time::setTimeScale(1);
}

TEST_F(SoundGroupTest, DrawNeverRepeatsAClipAndTheFirstPlayIsNeverClipZero) {
  SoundTestScene scene;
  const int first = PlayAfterLimit(scene, SoundGroupId::HAT_IMPACT);
  EXPECT_NE(first, 0);
  std::set<int> seen{first};
  int previous = first;
  for (int play = 0; play < 200; ++play) {
    const int chosen = PlayAfterLimit(scene, SoundGroupId::HAT_IMPACT);
    ASSERT_NE(chosen, previous) << "play " << play;
    seen.insert(chosen);
    previous = chosen;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(SoundGroupTest, DrawIsRepeatedUntilItDiffersFromTheLastClip) {
  SoundTestScene scene;
  scene.Group(SoundGroupId::GONG).currentIdx = 1;
  // Clip 1 was the last one, so the 1s are refused and 2 is the first value that differs. The
  // values left over cover a pitch draw, since DrawPitch takes an int and a real from the same
  // source.
  engine::Random::SetSource(std::make_unique<ScriptedRandom>(std::deque<int>{1, 1, 1, 2, 0}, std::deque<float>{0}));
  EXPECT_EQ(PlayAfterLimit(scene, SoundGroupId::GONG), 2);
}

TEST_F(SoundGroupTest, GroupOfOneClipPlaysItEveryTimeTheLimitAllows) {
  // With a single clip the rule against repeats has to give way, or no index could ever be drawn.
  SoundTestScene scene({.clipsPerGroup = 1});
  for (int play = 0; play < 5; ++play) EXPECT_EQ(PlayAfterLimit(scene, SoundGroupId::ROOSTER), 0);
  EXPECT_EQ(scene.log.Plays("ROOSTER"), 5);
}

TEST_F(SoundGroupTest, GroupWithoutClipsIsIgnored) {
  SoundTestScene scene({.clipsPerGroup = 0});
  EXPECT_EQ(PlayAfterLimit(scene, SoundGroupId::LIGHTNING), -1);
  EXPECT_EQ(SoundGroup::DrawIndex(0, 0), -1);
}

TEST_F(SoundGroupTest, PitchLiesWithinTheVariationAroundOnePlusTheOffset) {
  struct Case {
    float offset, variation, low, high;
  };
  // The bounds are 1 + offset - variation and 1 + offset + variation: offset 0.9 with variation
  // 0.1 gives 1.8 to 2.0.
  const Case cases[] = {
      {0, 0, 1, 1},
      {0, 0.1f, 0.9f, 1.1f},
      {0.9f, 0.1f, 1.8f, 2.0f},  // the scared panda while small
      {0.9f, 0, 1.9f, 1.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " variation " << c.variation);
    SoundTestScene scene({.pitchVariation = c.variation});
    // Both start outside every range in the table, so the first play replaces them.
    float lowest = 10, highest = 0;
    for (int play = 0; play < 100; ++play) {
      const int chosen = PlayAfterLimit(scene, SoundGroupId::SCARED_ACTION_PHASE, c.offset);
      ASSERT_GE(chosen, 0);
      const float pitch = scene.Group(SoundGroupId::SCARED_ACTION_PHASE).clips[chosen]->pitch();
      lowest = std::min(lowest, pitch);
      highest = std::max(highest, pitch);
    }
    EXPECT_GE(lowest, c.low - 1e-5f);
    EXPECT_LE(highest, c.high + 1e-5f);
    // Both halves of the range are drawn.
    const float middle = 1 + c.offset;
    // For offset 0 and variation 0.1, some draw must fall below 0.95 and another above 1.05.
    // Without variation the range is a single point and has no halves.
    if (c.variation > 0) {
      EXPECT_LT(lowest, middle - c.variation / 2);
      EXPECT_GT(highest, middle + c.variation / 2);
    }
  }
}

TEST_F(SoundGroupTest, DrawPitchTakesTheLowerRangeOnZeroAndTheUpperOnOne) {
  // The int picks the half and the real is the signed shift: 0 with -0.1 gives 1 + 0.9 - 0.1 =
  // 1.8, then 1 with 0.1 gives 2.0.
  engine::Random::SetSource(std::make_unique<ScriptedRandom>(std::deque<int>{0, 1}, std::deque<float>{-0.1f, 0.1f}));
  EXPECT_FLOAT_EQ(SoundGroup::DrawPitch(0.9f, 0.1f), 1.8f);
  EXPECT_FLOAT_EQ(SoundGroup::DrawPitch(0.9f, 0.1f), 2.0f);
}

TEST_F(SoundGroupTest, PanOnceSetStaysOnTheClip) {
  SoundTestScene scene({.clipsPerGroup = 1});
  PlayAfterLimit(scene, SoundGroupId::LIGHTNING, 0, -0.8f);
  // A pan of 0 leaves the earlier -0.8 in place. With one clip per group, both plays are sure to
  // use the same source.
  PlayAfterLimit(scene, SoundGroupId::LIGHTNING, 0, 0);
  EXPECT_FLOAT_EQ(scene.Group(SoundGroupId::LIGHTNING).clips[0]->panStereo(), -0.8f);
  EXPECT_FLOAT_EQ(scene.Group(SoundGroupId::LIGHTNING).clips[0]->source()->panStereo(), -0.8f);
}

}  // namespace
