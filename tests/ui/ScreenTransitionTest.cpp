#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/MainGame.h"
#include "tests/ui/UiFixture.h"

namespace {

class ScreenTransitionTest : public UiFixture {
 protected:
  ScreenTransitionTest()
      : main_(AddScreen("Main", true)), settings_(AddScreen("Settings", true)), about_(AddScreen("About")) {
    for (ProbeScreen* screen : {&main_, &settings_, &about_})
      pictures_.push_back(AddLook(HolderOf(*screen), "Picture").GetComponent<engine::SpriteRenderer>());
    Start();
    engine::Time::setTimeScale(0);  // the game is paused: transitions still play
  }

  bool Shown(int screen) const { return pictures_[static_cast<size_t>(screen)]->enabled(); }

  ProbeScreen& main_;
  ProbeScreen& settings_;
  ProbeScreen& about_;
  std::vector<engine::SpriteRenderer*> pictures_;
};

TEST_F(ScreenTransitionTest, TheInTransitionHoldsTheFlagUntilItsLastFrameAtTimeScaleZero) {
  EXPECT_FALSE(Shown(0));  // a screen that starts hidden starts with its objects hidden
  gui->PushMenu("Main");
  EXPECT_TRUE(root->InTransition());
  EXPECT_TRUE(Shown(0));
  Frames(1);
  EXPECT_GT(HolderOf(main_).transform().localPosition().x, 1.0f);  // sliding in from the right
  Frames(11);                                                      // 0.4 s of the 0.42 s clip
  EXPECT_TRUE(root->InTransition());
  Frames(1);
  EXPECT_FALSE(root->InTransition());
  EXPECT_FALSE(main_.anim->enabled());
  EXPECT_FLOAT_EQ(HolderOf(main_).transform().localPosition().x, 0);
}

TEST_F(ScreenTransitionTest, TheCoveredScreenHidesItsObjectsWhenItsOutAnimationEnds) {
  gui->PushMenu("Main");
  Frames(13);
  gui->PushMenu("Settings");
  EXPECT_TRUE(root->InTransition());  // set by the in-animation only
  EXPECT_TRUE(Shown(0));
  Frames(9);  // 0.3 s of the 0.32 s out clip
  EXPECT_TRUE(Shown(0));
  Frames(1);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(root->InTransition());  // the out-animation never clears it
  Frames(3);
  EXPECT_FALSE(root->InTransition());
  EXPECT_TRUE(Shown(1));
}

TEST_F(ScreenTransitionTest, AScreenWithoutAnimatorShowsAtOnceAndKeepsItsObjectsWhenHidden) {
  gui->PushMenu("About");
  EXPECT_FALSE(root->InTransition());
  EXPECT_TRUE(Shown(2));
  gui->PopMenu();
  Frames(30);
  EXPECT_FALSE(about_.enabled());
  EXPECT_TRUE(Shown(2));
}

TEST_F(ScreenTransitionTest, ShowingAgainBeforeTheOutAnimationEndsKeepsTheScreenUp) {
  gui->PushMenu("Main");
  Frames(13);
  gui->PushMenu("Settings");
  Frames(3);
  gui->PopMenu();  // Main comes back while its out-animation runs
  Frames(30);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_FALSE(root->InTransition());
}

}  // namespace
