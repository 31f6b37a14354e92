/*
 * Runs Animator and Animation components inside a World and reads the results back from
 * transforms, sprite colors and state names. Components are set up from scene JSON, from a
 * controller file or from code; the world is then stepped by hand, since nothing moves between
 * steps. AnimationSystem holds the animators of one world, and the last test follows its count as
 * objects are made, activated and destroyed. Time scale and the current world are shared state, so
 * the tests put them back before they go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimTest.h"

namespace engine::test {
namespace {

class SceneAnimationTest : public AnimTest {
 protected:
  // Fills the fixture's world from scene text. Text that does not parse gives false without a
  // message, while a failed build also records the loader's error. Callers must stop on false,
  // because they use the found objects without a null check.
  bool Build(std::string_view sceneJson) {
    auto doc = std::make_shared<JsonDocument>();
    if (!ParseJson(sceneJson, *doc)) return false;
    std::string error;
    const bool ok = SceneLoader::Build(world, doc, &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
};

TEST_F(SceneAnimationTest, SceneFieldsConfigureAnimatorsAndClipPlayers) {
  ASSERT_TRUE(Build(R"({"name": "s", "objects": [
      {"name": "Walker", "components": [{"type": "Animator", "controller": "walker", "updateMode": "unscaled", "speed": 2}]},
      {"name": "Player", "components": [{"type": "Animation", "clips": ["walk"], "wrapMode": "loop",
                                         "updateMode": "normal", "playAutomatically": true}]},
      {"name": "Off", "components": [{"type": "Animator", "controller": "walker", "enabled": false, "updateMode": 7}]}]})"));
  auto* animator = world.Find("Walker")->GetComponent<Animator>();
  auto* player = world.Find("Player")->GetComponent<Animation>();
  auto* off = world.Find("Off")->GetComponent<Animator>();
  ASSERT_TRUE(animator && player && off);
  EXPECT_EQ(animator->controllerName(), "walker");
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
  EXPECT_FLOAT_EQ(animator->speed, 2);
  EXPECT_EQ(player->wrapMode, WrapMode::Loop);
  // No step has run yet: playAutomatically starts the clip as part of loading the scene.
  EXPECT_TRUE(player->IsPlaying("walk"));
  EXPECT_FALSE(off->enabled());
  // The third object gives a number where the others give a mode name. That is logged, and the
  // component is still created with its other fields applied.
  EXPECT_TRUE(log.Contains("updateMode has a value of the wrong kind"));

  Time::setTimeScale(0);
  world.Step(0.1f);  // only the unscaled animator moves: 2 x 0.1 s of walk
  EXPECT_NEAR(X(*world.Find("Walker")), 0.2f, 1e-4);
  EXPECT_FLOAT_EQ(X(*world.Find("Player")), 0);
  // The time scale is global, so it goes back to 1 before the next step.
  Time::setTimeScale(1);
  animator->SetBool("fast", true);
  world.Step(0.1f);
  EXPECT_EQ(animator->GetCurrentStateInfo().name, "run");
}

TEST_F(SceneAnimationTest, TheDemoControllerLoadsCleanlyAndAnimatesASprite) {
  // This controller comes from the real assets, so the folder must be set before the controller is
  // named below.
  Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  GameObject& o = world.CreateObject("Demo");
  SpriteRenderer& renderer = o.AddComponent<SpriteRenderer>();
  Animator& animator = o.AddComponent<Animator>();
  animator.setController("demo_bobber");
  ASSERT_NE(animator.controller(), nullptr);
  // The message after << is evaluated just when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  std::vector<float> heights;
  std::vector<float> greens;
  for (int i = 0; i < 60; ++i) {
    world.Step(kFrame);
    heights.push_back(o.transform().localPosition().y);
    greens.push_back(renderer.color.g);
  }
  // Tests the spread between the highest and lowest value, so the exact motion in the asset may
  // change as long as it stays visible.
  EXPECT_GT(*std::max_element(heights.begin(), heights.end()) - *std::min_element(heights.begin(), heights.end()),
            0.1f);
  EXPECT_GT(*std::max_element(greens.begin(), greens.end()) - *std::min_element(greens.begin(), greens.end()), 0.1f);
  animator.SetBool("excited", true);
  Frames(30);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "hop");
  animator.SetBool("excited", false);
  Frames(45);  // the hop under way lands first
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "bob");
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(SceneAnimationTest, AnimatorsComeAndGoWithTheirObjectsAndWorlds) {
  // The track moves x from 0 to 1 in one second, so x equals the time played, which the checks
  // below rely on.
  Animator& staying = MakeAnimator(R"({"states": [{"name": "a", "clip": {"loop": true, "length": 1,
      "tracks": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]}}]})");
  GameObject& doomed = world.CreateObject("Doomed");
  MakeAnimator(R"({"states": [{"name": "a", "clip": {}}]})", &doomed);
  GameObject& later = world.CreateObject("Later");
  later.SetActive(false);
  MakeAnimator(R"({"states": [{"name": "a", "clip": {}}]})", &later);  // not made until active
  // Counts the staying and the doomed animator; the third sits on an inactive object.
  EXPECT_EQ(AnimationSystem::Of(world).size(), 2u);
  world.Step(kFrame);
  world.Destroy(doomed);
  Frames(2);
  EXPECT_EQ(AnimationSystem::Of(world).size(), 1u);
  later.SetActive(true);
  // Activation registers the animator at once, without a step in between.
  EXPECT_EQ(AnimationSystem::Of(world).size(), 2u);
  // One step before the destruction and two after it make three frames, so the other objects did
  // not disturb this animator.
  EXPECT_NEAR(X(staying.gameObject()), 3 * kFrame, 1e-5);
  {
    World other;
    GameObject& o = other.CreateObject("Elsewhere");
    Animator& a = o.AddComponent<Animator>();
    // The second world names the same controller, yet must play it from the start with its own
    // time: half a second gives x = 0.5.
    a.setController(staying.controllerName());
    other.Step(0.5f);
    EXPECT_NEAR(X(o), 0.5f, 1e-5);
    EXPECT_EQ(AnimationSystem::Of(other).size(), 1u);
  }
  // The other world is destroyed at the brace above, so the fixture's world is made current again
  // before it steps.
  world.MakeCurrent();
  world.Step(kFrame);
  // One frame more than before: the half second played in the other world left no trace here.
  EXPECT_NEAR(X(staying.gameObject()), 4 * kFrame, 1e-5);
}

}  // namespace
}  // namespace engine::test
