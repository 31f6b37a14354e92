/*
 * Drives the Animation component, which plays named clips on its own object, and reads the result
 * back from that object's transform. Set-up registers two short clips in AnimationLibrary, Make
 * puts a player with a chosen clip list and wrap mode on a new object, and world steps move its
 * time on. The curves are linear, so a scale or an angle tells the clip time directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "tests/engine/anim/AnimTest.h"

namespace engine::test {
namespace {

class AnimationTest : public AnimTest {
 protected:
  void SetUp() override {
    // The base goes first because it gives the test its own animation library, the one the clips
    // below are added to.
    AnimTest::SetUp();
    // Grows from scale 1 to 2 in a second, noting its middle.
    ASSERT_TRUE(AnimationLibrary::AddClip("grow", R"({"tracks": [
        {"property": "localScale.x", "keys": [[0, 1], [1, 2]]}],
        "events": [{"time": 0.5, "function": "Mark"}]})"));
    // One turn a second, so the angle tells the time: 0.75 s reads as 270 degrees.
    ASSERT_TRUE(AnimationLibrary::AddClip("spin", R"({"loop": true, "tracks": [
        {"property": "localEulerAngles.z", "keys": [[0, 0], [1, 360]]}]})"));
  }

  // The clips are set after the component is added to an active object, so nothing plays until a
  // test calls Play.
  Animation& Make(std::vector<std::string> clips, WrapMode mode = WrapMode::Default) {
    GameObject& o = world.CreateObject("Clip player");
    Animation& a = o.AddComponent<Animation>();
    a.clips = std::move(clips);
    a.wrapMode = mode;
    return a;
  }
  static float ScaleX(const Animation& a) { return a.gameObject().transform().localScale().x; }
};

TEST_F(AnimationTest, AClipThatPlaysOnceStopsAtItsEndKeepingTheLastPose) {
  Animation& a = Make({"grow", "spin"});
  EventLog& events = a.gameObject().AddComponent<EventLog>();
  EXPECT_FALSE(a.isPlaying());
  ASSERT_TRUE(a.Play("grow"));
  EXPECT_TRUE(a.IsPlaying("grow"));
  EXPECT_FALSE(a.IsPlaying("spin"));
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(ScaleX(a), 1.25f);
  // This step ends at 1.25 s, past the end: the pose is clamped at 2, and the key at 0.5 fires
  // once on the way.
  world.Step(1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FLOAT_EQ(ScaleX(a), 2);
  EXPECT_EQ(events.calls, std::vector<std::string>{"Mark"});
  Frames(5);
  EXPECT_FLOAT_EQ(ScaleX(a), 2);
  ASSERT_TRUE(a.Play("grow"));  // from its start again
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(ScaleX(a), 1.1f);
}

TEST_F(AnimationTest, PlayingTheClipThatPlaysGoesOnAndAnotherClipStartsFromZero) {
  Animation& a = Make({"grow", "spin"});
  a.Play("spin");
  world.Step(0.5f);
  a.Play("spin");
  world.Step(0.25f);
  // 0.5 s + 0.25 s gives 270; had the second Play restarted the clip, it would be 90.
  EXPECT_NEAR(a.gameObject().transform().localEulerAngles().z, 270, 1e-3);
  a.Play("grow");
  EXPECT_FALSE(a.IsPlaying("spin"));
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(a), 1.5f);
  a.Stop();
  EXPECT_FALSE(a.isPlaying());
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(a), 1.5f);  // stopped: the pose stays
  a.Play("grow");
  // A step of zero applies the pose without moving time.
  world.Step(0);
  EXPECT_FLOAT_EQ(ScaleX(a), 1);  // and it was rewound
}

TEST_F(AnimationTest, TheWrapModeDecidesWhatHappensPastTheEnd) {
  struct Case {
    WrapMode mode;
    float scaleAt1_25;
    bool playing;
  };
  for (const Case& c :
       {Case{WrapMode::Default, 2, false}, Case{WrapMode::Once, 2, false}, Case{WrapMode::Loop, 1.25f, true},
        Case{WrapMode::PingPong, 1.75f, true}, Case{WrapMode::ClampForever, 2, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Animation& a = Make({"grow"}, c.mode);
    a.Play("grow");
    a.gameObject().transform().setLocalScale({1, 1, 1});
    world.Step(1.25f);
    EXPECT_FLOAT_EQ(ScaleX(a), c.scaleAt1_25);
    EXPECT_EQ(a.isPlaying(), c.playing);
  }
}

TEST_F(AnimationTest, ThePlayerPlaysItsDefaultClipWhenItComesOnAndStandsStillWhenOff) {
  GameObject& o = world.CreateObject("Container");
  // The object is off while `clip` is filled in, so that switching it on is what starts the
  // default clip.
  o.SetActive(false);
  Animation& a = o.AddComponent<Animation>();
  a.clips = {"spin", "grow"};
  a.clip = "grow";
  o.SetActive(true);
  EXPECT_TRUE(a.IsPlaying("grow"));
  world.Step(0.2f);
  a.setEnabled(false);
  Frames(10);
  EXPECT_NEAR(a.time(), 0.2, 1e-6);
  a.setEnabled(true);
  world.Step(0.2f);
  // 0.2 s before and 0.2 s after the pause make 1.4; a restart would give 1.2.
  EXPECT_FLOAT_EQ(ScaleX(a), 1.4f);

  Animation& manual = Make({"grow"});
  manual.playAutomatically = false;
  manual.gameObject().SetActive(false);
  manual.gameObject().SetActive(true);
  EXPECT_FALSE(manual.isPlaying());
}

// "missing" is listed but has no asset, so the file path is logged; "other" isn't in the list at
// all and gets a message of its own.
TEST_F(AnimationTest, AClipItDoesNotHaveIsLoggedAndNothingPlays) {
  Animation& a = Make({"grow", "missing"});
  EXPECT_FALSE(a.Play("missing"));
  EXPECT_FALSE(a.Play("other"));
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(log.Contains("animations/missing.clip.json"));
  EXPECT_TRUE(log.Contains("no clip \"other\""));
  Frames(2);
  Animation& empty = Make({});
  EXPECT_FALSE(empty.Play());
}

}  // namespace
}  // namespace engine::test
