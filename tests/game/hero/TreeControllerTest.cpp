/*
 * Checks how the stalk moves, how touches steer it and what the start, pause and end of a run do
 * to it. Most tests call the physics step directly with a time step of 1 and round settings, so
 * that the expected bend and velocity can be worked out by hand; a few let the scene run at its
 * own step. Touches mostly go straight to the controller, with one test sending them through the
 * dispatcher. The bend lives in the stalk's animator and the edge flags are static, so tests set
 * or clear both before a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/GameBehaviour.h"
#include "game/hero/TreeController.h"
#include "game/powerups/PowerUp.h"
#include "tests/game/hero/HeroTestScene.h"

namespace hero_test {
namespace {

using engine::TouchPhase;

// Per-step numbers that read well: with dt = 1 a tap pushes 1.3, a held side 1.0, the pull is 0.5 and
// the braking of a swing back 0.25; both caps 5, the long-hold cap 8.
class StalkStepTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(tree(), nullptr);
    tree()->incrementVelocity = 1.3f;
    tree()->horizontalGravity = 0.5f;
    tree()->frictionForce = 0.25f;
    tree()->maxSpeed = 5;
    tree()->regularMaxSpeed = 5;
    tree()->longTouchMaxSpeed = 8;
  }

  TreeController* tree() { return scene_.tree; }
  void Step() { tree()->OnPhysicsStep(1.0f); }
  // The bend is written to the animator, because that is where the controller keeps it between
  // steps.
  void Start(float bend, float velocity) {
    scene_.SetBend(bend);
    tree()->currentVelocity = velocity;
  }
  // Hands the touch to the handler for its phase, dropping the result of TouchMoved; tests that
  // need that result call TouchMoved themselves. Other phases do nothing here.
  void Touch(int finger, float x, TouchPhase phase, float y = 300) {
    const engine::Touch t = scene_.MakeTouch(finger, x, y, phase);
    if (phase == TouchPhase::Began) tree()->TouchBegan(t);
    if (phase == TouchPhase::Ended) tree()->TouchEnded(t);
    if (phase == TouchPhase::Moved) tree()->TouchMoved(t);
  }

  HeroTestScene scene_;
};

// A tap and a hold press the same side; a tap also has TapStarted set, which gives the stronger
// push of 1.3 for a single step.
enum class Press { None, TapRight, HoldRight, TapLeft, HoldLeft };

// Start values, the side pressed and the state expected after exactly one step.
struct StepCase {
  const char* what;
  float bend, velocity;
  Press press;
  float newBend, newVelocity;
  bool maxRight, maxLeft;
  // Panda pose after the step: 'R' leaning right, 'L' left, '-' neither; and its edge and fast flags.
  char lean;
  bool onEdge, fast;
};

// A step adds the push and the pull to the centre, applies the cap, brakes a swing back and then
// moves the bend. For the first case 2 + 1 - 0.5 = 2.5, and the bend goes from 10 to 12.5. For the
// capped swing back -6 - 0.5 is cut to -5, and the braking leaves -4.75. A tap against a swing
// back drops the old velocity first: 0 + 1.3 + 0.5 - 0.25 = 1.55.
TEST_F(StalkStepTest, OneStepFollowsTheStepRules) {
  const StepCase cases[] = {
      {"a held side pushes, the pull brakes", 10, 2, Press::HoldRight, 12.5f, 2.5f, true, false, 'R', false, false},
      {"a tap on the right keeps a leftward swing out on the left", -30, -3, Press::TapRight, -31.2f, -1.2f, false,
       true, '-', false, false},
      {"a tap on the right restarts a swing back from the left", -30, 2, Press::TapRight, -28.45f, 1.55f, false, true,
       '-', false, false},
      {"a tap on the left keeps a rightward swing out on the right", 30, 3, Press::TapLeft, 31.2f, 1.2f, true, false,
       '-', false, false},
      {"a swing back is pulled and braked", 20, -3, Press::None, 16.75f, -3.25f, true, false, 'L', false, false},
      {"the cap holds a held side and poses it fast", 50, 5, Press::HoldRight, 55, 5, true, false, 'R', false, true},
      {"the cap holds a swing back without the fast pose", 50, -6, Press::None, 45.25f, -4.75f, true, false, 'L', false,
       false},
      {"a bend that would reach 1.95 snaps to the centre", 0, 1.95f, Press::None, 0, 1.95f, false, false, '-', false,
       false},
      {"a bend that would reach 2 stays", 0, 2, Press::None, 2, 2, false, false, '-', false, false},
      {"at the centre neither pull nor friction acts", 0, -1.5f, Press::None, 0, -1.5f, false, false, '-', false,
       false},
      {"a bend of exactly 5 clears the edge flags", 0, 5, Press::None, 5, 5, false, false, 'R', false, false},
      {"beyond the end stop the bend stays and the velocity goes", 97, 4, Press::None, 97, 0, true, false, '-', true,
       false},
      {"beyond the left end stop too", -97, -4, Press::None, -97, 0, false, true, '-', true, false},
      {"exactly at the end stop is allowed", 96, 4.5f, Press::None, 100, 4, true, false, 'R', false, false},
      {"a held left side at the left end stop", -99.5f, -0.1f, Press::HoldLeft, -99.5f, 0, false, true, '-', true,
       false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The panda ignores a pose it already holds and the edge flags are static, so whatever one
    // case leaves behind would show up in the next.
    scene_.panda->Reset();
    scene_.panda->GoingSlow();
    scene_.panda->ReturnFromEdge();
    TreeController::isMaxRight = TreeController::isMaxLeft = false;
    tree()->ResetTouch();
    // With the touch dated now, a held side does not count as a long hold, which would raise the
    // cap from 5 to 8.
    tree()->moveTouchTime = engine::Time::time();
    Start(c.bend, c.velocity);
    tree()->moveRight = c.press == Press::TapRight || c.press == Press::HoldRight;
    tree()->moveLeft = c.press == Press::TapLeft || c.press == Press::HoldLeft;
    tree()->TapStarted = c.press == Press::TapRight || c.press == Press::TapLeft;

    Step();

    EXPECT_NEAR(scene_.Bend(), c.newBend, 1e-4f);
    EXPECT_NEAR(tree()->currentVelocity, c.newVelocity, 1e-4f);
    EXPECT_EQ(TreeController::isMaxRight, c.maxRight);
    EXPECT_EQ(TreeController::isMaxLeft, c.maxLeft);
    EXPECT_EQ(scene_.panda->isRight, c.lean == 'R');
    EXPECT_EQ(scene_.panda->isLeft, c.lean == 'L');
    EXPECT_EQ(scene_.panda->isOnEdge, c.onEdge);
    EXPECT_EQ(scene_.panda->isGoingFast, c.fast);
    // One step uses up the tap, so a finger that stays down pushes as a held side from the next
    // step on.
    EXPECT_FALSE(tree()->TapStarted);
  }
}

TEST_F(StalkStepTest, AnEdgeFlagStaysUntilTheBendComesBackInside) {
  Start(-20, -1);
  Step();
  ASSERT_TRUE(TreeController::isMaxLeft);
  // Straight over to the right: the left flag is not cleared by a step beyond +5.
  Start(10, 0);
  Step();
  EXPECT_TRUE(TreeController::isMaxRight);
  EXPECT_TRUE(TreeController::isMaxLeft);
  // The step ends at 2.25, within 5 of the centre, and only there are both flags cleared together.
  Start(3, -0.5f);
  Step();
  EXPECT_FALSE(TreeController::isMaxRight);
  EXPECT_FALSE(TreeController::isMaxLeft);
}

TEST_F(StalkStepTest, FromRestATapAndHoldStayCentredUntilTheVelocityReachesTwo) {
  // Snapping sets the bend back to 0 but keeps the velocity. That is how a held finger gets away
  // from the centre: 1.3 is less than 2 and snaps, 2.3 is not.
  Start(0, 0);
  Touch(1, 400, TouchPhase::Began);
  Step();  // the tap: 1.3, snapped
  EXPECT_EQ(scene_.Bend(), 0);
  EXPECT_FLOAT_EQ(tree()->currentVelocity, 1.3f);
  EXPECT_FALSE(scene_.panda->isRight);
  Step();  // held: 2.3 with no pull at the centre, and the bend jumps to it
  EXPECT_FLOAT_EQ(scene_.Bend(), 2.3f);
  EXPECT_FLOAT_EQ(tree()->currentVelocity, 2.3f);
  EXPECT_TRUE(scene_.panda->isRight);
  Step();  // 2.3 + 1 - 0.5
  EXPECT_FLOAT_EQ(scene_.Bend(), 5.1f);
}

TEST_F(StalkStepTest, ATapThatHitsTheCapNeverPosesFast) {
  // The tap alone now reaches the cap, which separates the two conditions of the fast pose: being
  // at the cap and having the side held rather than tapped.
  tree()->incrementVelocity = 10;
  Start(0, 0);
  Touch(1, 400, TouchPhase::Began);
  Step();
  EXPECT_FLOAT_EQ(tree()->currentVelocity, 5);
  EXPECT_FALSE(scene_.panda->isGoingFast);
  Step();  // held from here: capped and held right
  EXPECT_TRUE(scene_.panda->isGoingFast);
  Touch(1, 400, TouchPhase::Ended);
  // The pull takes the velocity from 0.5 to 0, well under the cap, so the panda has to leave the
  // fast pose.
  Start(60, 0.5f);
  Step();
  EXPECT_FALSE(scene_.panda->isGoingFast) << "below the regular cap";
}

TEST_F(StalkStepTest, TheCameraMovesOnlyOutsideTheDeadZone) {
  const float rot = tree()->rotationFactor, pos = tree()->posFactor, zoom = tree()->zoomFactor;
  engine::Transform& camera = scene_.camera->transform();
  // Without pull and braking a step moves the bend by exactly its velocity, so the distances below
  // are plain sums.
  tree()->horizontalGravity = 0;
  tree()->frictionForce = 0;
  Start(19.5f, 0.5f);  // to 20: 15 beyond the zone
  Step();
  EXPECT_NEAR(camera.position().x, 15 * rot, 1e-5f);
  EXPECT_NEAR(camera.position().y, 15 * pos, 1e-5f);
  EXPECT_NEAR(camera.position().z, -9 - 15 * zoom, 1e-5f);
  const engine::Vec3 outside = camera.position();
  Start(3.5f, 0.5f);  // to 4, inside: the camera keeps its place
  Step();
  EXPECT_EQ(camera.position(), outside);
  EXPECT_EQ(tree()->cameraPosition, outside);
  // The sideways shift changes its sign with the side; the height and the zoom depend only on the
  // distance from the zone.
  Start(-19.5f, -0.5f);  // to -20: the same distance on the left
  Step();
  EXPECT_NEAR(camera.position().x, -15 * rot, 1e-5f);
  EXPECT_NEAR(camera.position().y, 15 * pos, 1e-5f);
  const engine::Vec3 left = camera.position();
  Start(-6, 1);  // to -5: the border is inside
  Step();
  EXPECT_EQ(camera.position(), left);
  // The shift starts from zero at the border, 0.25 times the factor here, and is not measured from
  // the centre of the stalk.
  Start(-6, 0.75f);  // to -5.25: just outside
  Step();
  EXPECT_NEAR(camera.position().x, -0.25f * rot, 1e-5f);
  EXPECT_NEAR(camera.position().z, -9 - 0.25f * zoom, 1e-5f);
}

// A frozen step returns before it uses the tap, so TapStarted lasts through both of them. The
// velocity of 1.3 after the freeze, and not the 1.0 of a held side, shows that the tap still
// counted.
TEST_F(StalkStepTest, AFrozenStepDoesNothingAndATapDuringTheFreezePushesAfterIt) {
  Start(0, 0);
  GameBehaviour::sGameFreezed = true;
  Touch(1, 400, TouchPhase::Began);
  EXPECT_TRUE(tree()->TapStarted);
  EXPECT_TRUE(tree()->moveRight);
  Step();
  Step();
  EXPECT_EQ(scene_.Bend(), 0);
  EXPECT_EQ(tree()->currentVelocity, 0);
  EXPECT_TRUE(tree()->TapStarted);
  GameBehaviour::sGameFreezed = false;
  Step();
  EXPECT_FLOAT_EQ(tree()->currentVelocity, 1.3f);
  EXPECT_FALSE(tree()->TapStarted);
}

// The side is remembered although the game is paused, but TapStarted is not set, so the first step
// afterwards gives only the push of a held side.
TEST_F(StalkStepTest, ATapWhilePausedPressesASideButIsNoTap) {
  GameBehaviour::sGamePaused = true;
  Touch(1, 100, TouchPhase::Began);
  EXPECT_TRUE(tree()->moveLeft);
  EXPECT_FALSE(tree()->TapStarted);
  GameBehaviour::sGamePaused = false;
  Start(0, 0);
  Step();  // held, not tapped: 1/1.3 of the push
  EXPECT_FLOAT_EQ(tree()->currentVelocity, -1.0f);
}

// ---- Touches -------------------------------------------------------------------------------------------

TEST_F(StalkStepTest, TheMiddlePixelColumnBendsLeft) {
  // Half of the 540 pixel wide screen. Only an x greater than this is the right side, so 270
  // itself goes left and 270.5 right.
  ASSERT_EQ(tree()->screenHalf, 270);
  Touch(1, 270, TouchPhase::Began);
  EXPECT_TRUE(tree()->moveLeft);
  EXPECT_EQ(tree()->touchLeftId, 1);
  Touch(2, 270.5f, TouchPhase::Began);
  EXPECT_TRUE(tree()->moveRight);
  EXPECT_FALSE(tree()->moveLeft);
  EXPECT_EQ(tree()->touchRightId, 2);
  EXPECT_EQ(tree()->touchLeftId, 1) << "the other side's finger id stays";
}

TEST_F(StalkStepTest, TheLastFingerDownDecidesAndLiftingItReleasesTheBend) {
  Touch(1, 400, TouchPhase::Began);
  Touch(2, 100, TouchPhase::Began);
  EXPECT_TRUE(tree()->moveLeft);
  EXPECT_FALSE(tree()->moveRight);
  // Lifting the left finger while the right one stays: no side is pressed.
  Touch(2, 100, TouchPhase::Ended);
  EXPECT_FALSE(tree()->moveLeft);
  EXPECT_FALSE(tree()->moveRight);

  // Lifting an earlier finger leaves the last side pressed.
  tree()->ResetTouch();
  Touch(1, 400, TouchPhase::Began);
  Touch(2, 100, TouchPhase::Began);
  // The id of the lifted finger is cleared even though its side was no longer the one being
  // pressed.
  Touch(1, 400, TouchPhase::Ended);
  EXPECT_TRUE(tree()->moveLeft);
  EXPECT_EQ(tree()->touchRightId, -1);
  // A finger nobody knows changes nothing.
  tree()->maxSpeed = 8;
  // Lifting a known finger puts the cap back to the regular one; the 8 that stays shows that an
  // unknown finger does not get that far.
  Touch(7, 400, TouchPhase::Ended);
  EXPECT_TRUE(tree()->moveLeft);
  EXPECT_EQ(tree()->maxSpeed, 8);
}

// Runs on the scene's own clock, since the hold is measured in game time. After 57 frames, 0.95 s,
// the cap is still 5; six frames later, at 1.05 s, it is 8.
TEST_F(StalkStepTest, HoldingLongerThanASecondRaisesTheCapUntilTheFingerIsLifted) {
  tree()->incrementVelocity = 107;  // the scene's push, on the scene's physics step
  tree()->horizontalGravity = 60;
  Touch(1, 400, TouchPhase::Began);
  scene_.RunSeconds(0.95f);
  EXPECT_EQ(tree()->maxSpeed, 5);
  scene_.RunSeconds(0.1f);
  EXPECT_EQ(tree()->maxSpeed, 8);
  Touch(1, 400, TouchPhase::Ended);
  EXPECT_EQ(tree()->maxSpeed, 5);
  // A new touch starts from the regular cap too.
  tree()->maxSpeed = 8;
  Touch(2, 400, TouchPhase::Began);
  EXPECT_EQ(tree()->maxSpeed, 5);
}

// The swipe is measured from where the finger went down, at 300, and must exceed an eighth of the
// screen height: 960 / 8 = 120. So 421 fires and 420 does not. The same swipe is refused at first
// for want of a power-up and works later, so a refused move does not shift the starting point.
TEST_F(StalkStepTest, AnUpwardSwipeFiresOnlyAHeldTriggerPowerUp) {
  Touch(1, 400, TouchPhase::Began, 300);
  const engine::Touch swipe = scene_.MakeTouch(1, 400, 421, TouchPhase::Moved);  // 121 > 960 / 8
  EXPECT_FALSE(tree()->TouchMoved(swipe));
  EXPECT_TRUE(tree()->moveRight) << "no trigger power-up held: the bend goes on";

  auto& trigger = scene_.world.CreateObject("Zunkaboom").AddComponent<PowerUp>();
  trigger.Type = PowerUp::TYPE_TRIGGER;
  scene_.panda->PrimaryTriggerPowerUp = &trigger;
  EXPECT_FALSE(tree()->TouchMoved(scene_.MakeTouch(1, 400, 420, TouchPhase::Moved))) << "120 is not more";
  // Finger 5 has moved far enough but never began a touch, so it belongs to neither side.
  EXPECT_FALSE(tree()->TouchMoved(scene_.MakeTouch(5, 400, 500, TouchPhase::Moved))) << "not a bending finger";
  EXPECT_FALSE(trigger.Started);
  EXPECT_TRUE(tree()->TouchMoved(swipe));
  EXPECT_TRUE(trigger.Started);
  // A swipe that fires also gives up the finger: its side, its id and any waiting tap are cleared,
  // so the same movement does not bend the stalk as well.
  EXPECT_FALSE(tree()->moveRight);
  EXPECT_EQ(tree()->touchRightId, -1);
  EXPECT_FALSE(tree()->TapStarted);
  scene_.panda->PrimaryTriggerPowerUp = nullptr;
}

TEST_F(StalkStepTest, ACancelledTouchEndsItsBendDuringARun) {
  // Starting the run makes the controller a listener, without which the dispatcher would not pass
  // it the touch.
  tree()->OnGameStart();
  engine::Touch touch = scene_.MakeTouch(3, 100, 300, TouchPhase::Began);
  scene_.touchInput->NotifyListeners(touch);
  ASSERT_TRUE(tree()->moveLeft);
  touch.phase = TouchPhase::Canceled;
  scene_.touchInput->NotifyListeners(touch);
  EXPECT_FALSE(tree()->moveLeft);
  EXPECT_EQ(tree()->touchLeftId, -1);
}

// ---- The run ---------------------------------------------------------------------------------------

bool AllEnabled(const std::vector<engine::GameObject*>& pieces, bool enabled) {
  // A null piece or one without a renderer fails for either value of enabled. An empty list
  // passes, which is why the test checks the sizes of both lists first.
  return std::all_of(pieces.begin(), pieces.end(), [enabled](engine::GameObject* piece) {
    auto* renderer = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->enabled() == enabled;
  });
}

TEST_F(StalkStepTest, TheRunsEndBurnsTheStalkKillsThePandaAndResetsTheCaps) {
  // Counts how often the controller is registered: it must be once after two starts in a row, or
  // each touch would be handled twice, and not at all after the end.
  auto listens = [this] {
    const auto& l = scene_.touchInput->listeners;
    return std::count(l.begin(), l.end(), static_cast<IInputEvents*>(tree()));
  };
  ASSERT_FALSE(tree()->zunkarooPieces.empty());
  ASSERT_EQ(tree()->zunkarooPieces.size(), 13u);
  ASSERT_EQ(tree()->burnedZunkarooPieces.size(), 12u);
  tree()->OnGameStart();
  tree()->OnGameStart();
  EXPECT_EQ(listens(), 1);
  // Both caps are moved away from 5.5, so that finding this value afterwards can only be the work
  // of OnGameEnd.
  tree()->maxSpeed = 6.2f;
  tree()->regularMaxSpeed = 5.9f;
  Touch(1, 400, TouchPhase::Began);

  tree()->OnGameEnd();
  EXPECT_EQ(tree()->maxSpeed, 5.5f);
  EXPECT_EQ(tree()->regularMaxSpeed, 5.5f);
  EXPECT_EQ(listens(), 0);
  EXPECT_FALSE(tree()->moveRight);
  EXPECT_TRUE(scene_.panda->isDead);
  EXPECT_TRUE(AllEnabled(tree()->zunkarooPieces, false));
  EXPECT_TRUE(AllEnabled(tree()->burnedZunkarooPieces, true));

  // A new start has to undo the whole ending: the panda lives again, and the green pieces are
  // shown in place of the burned ones.
  tree()->OnGameStart();
  EXPECT_FALSE(scene_.panda->isDead);
  EXPECT_TRUE(AllEnabled(tree()->zunkarooPieces, true));
  EXPECT_TRUE(AllEnabled(tree()->burnedZunkarooPieces, false));
}

// The finger may still be down, but with its id forgotten the controller no longer connects it to
// a side.
TEST_F(StalkStepTest, APauseAsksTheFingerToTouchAgain) {
  Touch(1, 400, TouchPhase::Began);
  tree()->OnGamePause();
  EXPECT_FALSE(tree()->moveRight);
  EXPECT_FALSE(tree()->TapStarted);
  EXPECT_EQ(tree()->touchRightId, -1);
}

// The exact comparison with 0 works because a bend under 2 is snapped to the centre; the stalk
// does not merely come close to it.
TEST_F(StalkStepTest, OutOfARunTheStalkSettlesAtTheCentre) {
  // The scene's values on the scene's step, from the end stop, with no finger down.
  tree()->incrementVelocity = 107;
  tree()->horizontalGravity = 60;
  tree()->frictionForce = 56.7f;
  tree()->maxSpeed = tree()->regularMaxSpeed = 5.5f;
  Start(100, 0);
  scene_.RunSeconds(3);
  EXPECT_EQ(scene_.Bend(), 0);
}

}  // namespace
}  // namespace hero_test
