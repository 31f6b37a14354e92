/*
 * Checks the panda's poses, grace-period blink, shrinking, fright, death, power-up slots and cheer
 * on the real hero rig. Each test gets a fresh scene with the stalk controller switched off, calls
 * the panda directly and steps the scene when a clip or timer has to run. Outcomes that hang on
 * chance are fixed by queueing the next draw, and fake power-ups count how often the panda calls
 * them. Results are read from the animator's parameters and states, the panda's flags and its
 * renderers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/PandaBehaviour.h"
#include "game/hero/PandaProximityTrigger.h"
#include "game/powerups/PowerUp.h"
#include "game/waves/OrdinaryRocks.h"
#include "tests/game/hero/HeroTestScene.h"

namespace hero_test {
namespace {

// A power-up that records its calls; a shield absorbs `hits` rocks.
class FakePowerUp : public PowerUp {
 public:
  // With hits at 1 a shield returns true once, leaving 0, and false from then on. The other types
  // set Started, which the panda reads to tell a running power-up from an idle one.
  bool Action() override {
    ++actions;
    if (Type == TYPE_EQUIPABLE) return hits-- > 0;
    Started = true;
    return true;
  }
  void Remove() override {
    ++removes;
    Started = false;
  }
  int actions = 0;
  int removes = 0;
  int hits = 1;
};

class PandaTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the bodies may use panda() without a
  // null check.
  void SetUp() override {
    ASSERT_NE(panda(), nullptr);
    // The stalk at rest would set the centre pose every step.
    scene_.tree->setEnabled(false);
  }

  PandaBehaviour* panda() { return scene_.panda; }
  engine::Animator& anim() { return *scene_.panda->anim; }
  // The world owns the object, so the reference holds for as long as the scene does.
  FakePowerUp& MakePowerUp(int type) {
    auto& p = scene_.world.CreateObject("PowerUp").AddComponent<FakePowerUp>();
    p.Type = type;
    return p;
  }
  engine::Color HeadColor() { return panda()->HeadRenderer->color; }

  HeroTestScene scene_;
};

// ---- Poses ---------------------------------------------------------------------------------------------

TEST_F(PandaTest, ALeanIsSetOnceAndResetsTheScaredTriggers) {
  panda()->Right();
  EXPECT_TRUE(anim().GetBool("right"));
  // The trigger is a probe: a change of lean resets it, so finding it still set shows that the
  // second Right() returned early. No frame runs in between, so the animator cannot use it up
  // either.
  anim().SetTrigger("scared");
  panda()->Right();  // already leaning right: the animator is left alone
  EXPECT_TRUE(anim().GetBool("scared"));
  panda()->Left();
  EXPECT_FALSE(anim().GetBool("scared"));
  EXPECT_FALSE(anim().GetBool("right"));
  EXPECT_TRUE(anim().GetBool("left"));
  EXPECT_TRUE(panda()->isLeft);
  EXPECT_FALSE(panda()->isRight);
}

// Both triggers are set by hand before each Reset, so their value afterwards tells whether the
// animator was touched. The first Reset finds a left lean and clears them; the second finds none
// and leaves the trigger standing.
TEST_F(PandaTest, ResetTouchesTheAnimatorOnlyWhenThePandaLeans) {
  panda()->Left();
  anim().SetTrigger("scared");
  anim().SetTrigger("lessScared");
  panda()->Reset();
  EXPECT_FALSE(anim().GetBool("left"));
  EXPECT_FALSE(anim().GetBool("scared"));
  EXPECT_FALSE(anim().GetBool("lessScared"));
  EXPECT_FALSE(panda()->isLeft);

  // Leaning neither way: only the flags are cleared.
  anim().SetTrigger("scared");
  panda()->Reset();
  EXPECT_TRUE(anim().GetBool("scared"));
}

// The cases form one sequence on the same panda, so their order matters: "slow again" ends in
// pandaRight only because the lean of the first case still stands. Half a second of frames after
// each pose gives the animator time to finish its transition.
TEST_F(PandaTest, TheStalkPosesDriveTheAnimatorStates) {
  struct Case {
    const char* what;
    void (*pose)(PandaBehaviour&);
    const char* state;
  };
  const Case cases[] = {
      {"lean right", [](PandaBehaviour& p) { p.Right(); }, "pandaRight"},
      {"fast", [](PandaBehaviour& p) { p.GoingFast(); }, "pandaRightFast"},
      {"at the end stop", [](PandaBehaviour& p) { p.OnEdge(); }, "pandaEdgeRight"},
      {"back from it, still fast", [](PandaBehaviour& p) { p.ReturnFromEdge(); }, "pandaRightFast"},
      {"slow again", [](PandaBehaviour& p) { p.GoingSlow(); }, "pandaRight"},
      {"swinging left", [](PandaBehaviour& p) { p.Left(); }, "pandaLeft"},
      {"in the centre", [](PandaBehaviour& p) { p.Reset(); }, "panda_idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.pose(*panda());
    scene_.Frames(30);
    EXPECT_EQ(scene_.PandaState().name, c.state);
  }
}

// ---- Grace period --------------------------------------------------------------------------------------

TEST_F(PandaTest, ASecondGracePeriodLastsItsFullLength) {
  // The times below rest on this length. The first period would end at 2.0 s; the second hit at
  // 1.5 s moves the end to 3.5 s, so the panda still blinks at 2.5 s and has stopped at 3.6 s.
  ASSERT_FLOAT_EQ(panda()->timeFlashing, 2.0f);
  panda()->TurnOnFlashing();
  EXPECT_TRUE(panda()->IsFlashing());
  scene_.RunSeconds(1.5f);
  panda()->TurnOnFlashing();  // a second hit
  scene_.RunSeconds(1.0f);    // 2.5 s after the first: its end was cancelled
  EXPECT_TRUE(panda()->IsFlashing());
  scene_.RunSeconds(1.1f);
  EXPECT_FALSE(panda()->IsFlashing());
  EXPECT_EQ(HeadColor(), engine::Color::White());
  EXPECT_FALSE(panda()->isTransparent);
}

TEST_F(PandaTest, TheBlinkIsTransparentThenWhiteInEveryCycle) {
  // Neither time is a whole number of frames, which keeps the switches clear of rounding. Seven
  // frames make 0.117 s, the first count above 0.11, and sixteen make 0.267 s, the first above
  // 0.26. A cycle is thus 7 clear and 9 white frames, and the 30 letters are 7 + 9 + 7 + 7.
  panda()->flashTransparentTime = 0.11f;
  panda()->flashTotalCycleTime = 0.26f;
  panda()->TurnOnFlashing();
  std::string seen;
  for (int frame = 0; frame < 30; ++frame) {  // half a second, one letter a frame
    // The letter is read before the step, so the first one shows the state that TurnOnFlashing
    // itself set.
    seen += panda()->isTransparent ? 'o' : 'X';
    scene_.Frame();
  }
  // Transparent until more than 0.11 s has passed, white until more than 0.26 s, and again.
  EXPECT_EQ(seen,
            "ooooooo"
            "XXXXXXXXX"
            "ooooooo"
            "XXXXXXX");
  // The body and the hand must have followed the head through the blink, whichever half it stopped
  // in.
  EXPECT_EQ(panda()->BodyRenderer->color, HeadColor());
  EXPECT_EQ(panda()->FrontRightHand->color, HeadColor());
}

TEST_F(PandaTest, DeathEndsTheBlinkWhite) {
  panda()->TurnOnFlashing();
  // The blink has to be in its clear half here; otherwise the white head at the end would prove
  // nothing.
  ASSERT_TRUE(panda()->isTransparent);
  panda()->ToggleDeath(true);
  scene_.Frame();
  EXPECT_FALSE(panda()->IsFlashing());
  EXPECT_EQ(HeadColor(), engine::Color::White());
}

TEST_F(PandaTest, ColouringSkipsACostumeWithoutSprite) {
  // A colour that no call below passes, so a renderer that was coloured by mistake shows it.
  panda()->EquipableCostume->color = {0.2f, 0.3f, 0.4f, 1};
  panda()->EquipableCostumeHat->color = {0.2f, 0.3f, 0.4f, 1};
  panda()->ChangePandaColor({0, 0, 0, 1});
  EXPECT_EQ(panda()->EquipableCostume->color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(panda()->EquipableCostumeHat->color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_EQ(HeadColor(), (engine::Color{0, 0, 0, 1}));

  // Only the costume gets a sprite, yet the hat is expected to change as well: the costume's
  // sprite decides for both.
  panda()->EquipableCostume->sprite = panda()->BodyRenderer->sprite;
  panda()->ChangePandaColor(engine::Color::White());
  EXPECT_EQ(panda()->EquipableCostumeHat->color, engine::Color::White());
  // No shield renderer is fine too.
  panda()->EquipablePowerUpRenderer = nullptr;
  // A clear colour is also what sets isTransparent, the flag that the blink tests read.
  panda()->ChangePandaColor(engine::Color::Clear());
  EXPECT_TRUE(panda()->isTransparent);
}

// ---- Shrink --------------------------------------------------------------------------------------------

TEST_F(PandaTest, ReturningFromSmallAliveBlinksButDyingSmallDoesNot) {
  engine::Animation& container = *panda()->containerAnimator;
  panda()->ToggleShrink(true, false);
  EXPECT_TRUE(panda()->isSmall);
  EXPECT_TRUE(container.IsPlaying("shrinkPanda2"));
  // By now the shrinking clip has run out and holds the container at 0.55 of its size.
  scene_.RunSeconds(0.6f);
  EXPECT_NEAR(container.transform().localScale().x, 0.55f, 1e-3f);

  panda()->ToggleShrink(false, false);
  EXPECT_TRUE(container.IsPlaying("unshrinkPanda2"));
  EXPECT_TRUE(panda()->IsFlashing());
  // Long enough for both the growing clip and the 2 s grace period to end.
  scene_.RunSeconds(2.1f);
  EXPECT_FALSE(panda()->IsFlashing());
  EXPECT_NEAR(container.transform().localScale().x, 1.0f, 1e-3f);

  panda()->ToggleShrink(true, false);
  scene_.RunSeconds(0.6f);
  // Death also plays the growing clip and clears isSmall, but it must not start a grace period for
  // a panda that is already dead.
  panda()->ToggleDeath(true);
  EXPECT_FALSE(panda()->isSmall);
  EXPECT_TRUE(container.IsPlaying("unshrinkPanda2"));
  EXPECT_FALSE(panda()->IsFlashing());
}

// ---- Scared --------------------------------------------------------------------------------------------

TEST_F(PandaTest, AScaredPandaPlaysItsSoundFortyTimesInAHundred) {
  struct Case {
    int draw;
    bool sound;
  };
  // The draws sit on both ends of each range: 0 and 39 play the sound, 40 and 99 do not, which
  // makes 40 values out of 100.
  for (const Case c : {Case{0, true}, Case{39, true}, Case{40, false}, Case{99, false}}) {
    SCOPED_TRACE(c.draw);
    // A new queue for each pass starts the count of draws at 0 again.
    QueuedRandom& random = scene_.ScriptRandom({c.draw});
    panda()->Scared();
    EXPECT_TRUE(anim().GetBool("scared"));
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(panda()->playedScaredVfx, c.sound);
    // 33 frames, just past the half second after which the flag is cleared.
    scene_.RunSeconds(0.55f);
    EXPECT_FALSE(panda()->playedScaredVfx) << "cleared half a second later";
    // A trigger left set by this pass would satisfy the check of the next one without any call.
    anim().ResetTrigger("scared");
  }
}

TEST_F(PandaTest, ARunningTriggerPowerUpSilencesTheScare) {
  FakePowerUp& trigger = MakePowerUp(PowerUp::TYPE_TRIGGER);
  trigger.Started = true;
  panda()->PrimaryTriggerPowerUp = &trigger;
  // A draw of 0 would play the sound, so the silence can only come from the running power-up. That
  // no number is drawn shows that the power-up is looked at before the roll.
  QueuedRandom& random = scene_.ScriptRandom({0});
  panda()->Scared();
  EXPECT_TRUE(anim().GetBool("scared"));
  EXPECT_EQ(random.draws, 0);
  EXPECT_FALSE(panda()->playedScaredVfx);
  panda()->PrimaryTriggerPowerUp = nullptr;
}

// The draw is not scripted here, because it decides only the sound and the checks concern the
// animator states and the head sprite.
TEST_F(PandaTest, ScaredReactionsPlayAndReturnToIdle) {
  panda()->Scared();
  scene_.Frames(6);  // past the cross-fade
  EXPECT_EQ(scene_.PandaState().name, "pandaScared");
  EXPECT_EQ(panda()->HeadRenderer->sprite->name(), "panda_head_scared");
  scene_.RunSeconds(1);
  EXPECT_EQ(scene_.PandaState().name, "panda_idle");
  panda()->LessScared();
  scene_.Frames(10);
  EXPECT_EQ(scene_.PandaState().name, "pandaLessScared");
}

// Builds a rock with a near and a far trigger on child objects, both pointing back to it through
// parentRock. The near one causes the full scare and the far one the lesser.
TEST_F(PandaTest, EachRockFrightensThePandaOnceThroughItsTriggers) {
  engine::GameObject& rockObject = scene_.world.CreateObject("Rock");
  auto& rock = rockObject.AddComponent<SmallRock>();
  engine::GameObject& near = scene_.world.CreateObject("Near", &rockObject);
  engine::GameObject& far = scene_.world.CreateObject("Far", &rockObject);
  auto& nearCollider = near.AddComponent<engine::BoxCollider2D>();
  auto& farCollider = far.AddComponent<engine::BoxCollider2D>();
  auto& nearTrigger = near.AddComponent<NearPandaCollision>();
  auto& farTrigger = far.AddComponent<FarPandaCollision>();
  nearTrigger.parentRock = farTrigger.parentRock = &rock;

  // Something else enters first: the triggers go off and the panda hears nothing.
  engine::GameObject& other = scene_.world.CreateObject("Other");
  engine::Contact2D contact;
  contact.otherObject = &other;
  // One contact with either trigger switches off the colliders of both, whatever object came in.
  farTrigger.OnTriggerEnter(contact);
  EXPECT_FALSE(nearCollider.enabled());
  EXPECT_FALSE(farCollider.enabled());
  EXPECT_FALSE(anim().GetBool("lessScared"));

  contact.otherObject = &panda()->gameObject();
  scene_.ScriptRandom({99});
  // The handlers are called directly, not by the physics, so the colliders switched off above do
  // not keep these calls from arriving. The 99 queued before keeps the scare sound out.
  nearTrigger.OnTriggerEnter(contact);
  EXPECT_TRUE(anim().GetBool("scared"));
  farTrigger.OnTriggerEnter(contact);
  EXPECT_TRUE(anim().GetBool("lessScared"));
}

// ---- Death ---------------------------------------------------------------------------------------------

TEST_F(PandaTest, ThePandaDiesInOneOfThreeWaysAndRevivesIdle) {
  // State names in the order of the draws 0, 1 and 2. The third is spelled with a capital D, and
  // the comparison is exact.
  const char* deaths[] = {"pandadeath1", "pandadeath2", "pandaDeath3"};
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(deaths[draw]);
    QueuedRandom& random = scene_.ScriptRandom({draw});
    // Gives the death a lean to clear, in the flag as well as in the animator.
    panda()->Right();
    panda()->ToggleDeath(true);
    EXPECT_TRUE(panda()->isDead);
    EXPECT_FALSE(panda()->isRight);
    EXPECT_FALSE(anim().GetBool("right"));
    // No frame has run since ToggleDeath, so the pose must be entered at once and not through a
    // transition.
    EXPECT_EQ(scene_.PandaState().name, deaths[draw]);
    panda()->ToggleDeath(true);  // already dead: nothing, no second draw
    EXPECT_EQ(random.draws, 1);
    scene_.RunSeconds(1.5f);
    EXPECT_EQ(scene_.PandaState().name, deaths[draw]) << "a death pose holds";
    EXPECT_FALSE(panda()->FrontRightHand->enabled()) << "the hand let go";
    panda()->Right();  // a dead panda takes no pose
    EXPECT_FALSE(panda()->isRight);

    // Reviving has to undo what the death clip did to the renderers: the hand is shown again and
    // the head gets its default sprite back.
    panda()->ToggleDeath(false);
    scene_.Frames(2);
    EXPECT_EQ(scene_.PandaState().name, "panda_idle");
    EXPECT_TRUE(panda()->FrontRightHand->enabled());
    EXPECT_EQ(panda()->HeadRenderer->sprite->name(), "panda_head_default");
  }
}

TEST_F(PandaTest, DeathTakesOffTheCostumeAndEmptiesEverySlot) {
  FakePowerUp& shield = MakePowerUp(PowerUp::TYPE_EQUIPABLE);
  FakePowerUp& rocket = MakePowerUp(PowerUp::TYPE_INSTANT);
  FakePowerUp& primary = MakePowerUp(PowerUp::TYPE_TRIGGER);
  FakePowerUp& secondary = MakePowerUp(PowerUp::TYPE_TRIGGER);
  panda()->EquipablePowerUp = &shield;
  panda()->InstantPowerUp = &rocket;
  panda()->PrimaryTriggerPowerUp = &primary;
  panda()->SecondaryTriggerPowerUp = &secondary;
  // Any sprite will do for the shield; what counts is that its renderer and the costume are on
  // before the death turns them off.
  panda()->AddEquipable(panda()->BodyRenderer->sprite);
  panda()->ToggleCostume(true);
  anim().SetBool("afterHighScore", true);

  panda()->ToggleDeath(true);
  // Exactly one Remove each, even though taking out the primary trigger moves the secondary into
  // its slot.
  for (FakePowerUp* p : {&shield, &rocket, &primary, &secondary}) EXPECT_EQ(p->removes, 1);
  EXPECT_EQ(panda()->EquipablePowerUp, nullptr);
  EXPECT_EQ(panda()->InstantPowerUp, nullptr);
  EXPECT_EQ(panda()->PrimaryTriggerPowerUp, nullptr);
  EXPECT_EQ(panda()->SecondaryTriggerPowerUp, nullptr);
  EXPECT_FALSE(panda()->EquipablePowerUpRenderer->enabled());
  EXPECT_FALSE(panda()->EquipableCostume->enabled());
  EXPECT_FALSE(panda()->EquipableCostumeHat->enabled());
  EXPECT_FALSE(anim().GetBool("afterHighScore"));
}

TEST_F(PandaTest, ASecondaryTriggerTakesThePrimarySlotWhenItIsRemoved) {
  FakePowerUp& first = MakePowerUp(PowerUp::TYPE_TRIGGER);
  FakePowerUp& second = MakePowerUp(PowerUp::TYPE_TRIGGER);
  FakePowerUp& stranger = MakePowerUp(PowerUp::TYPE_INSTANT);
  panda()->PrimaryTriggerPowerUp = &first;
  panda()->SecondaryTriggerPowerUp = &second;
  panda()->RemovePowerUp(&first);
  EXPECT_EQ(panda()->PrimaryTriggerPowerUp, &second);
  EXPECT_EQ(panda()->SecondaryTriggerPowerUp, nullptr);
  // Only the power-up a slot holds leaves it.
  FakePowerUp& rocket = MakePowerUp(PowerUp::TYPE_INSTANT);
  panda()->InstantPowerUp = &rocket;
  // The stranger has the same type as the rocket, so the slot must be compared by pointer and not
  // by type.
  panda()->RemovePowerUp(&stranger);
  EXPECT_EQ(panda()->InstantPowerUp, &rocket);
  // The first trigger is in no slot any more; removing it again must not push out the second,
  // which has taken its place.
  panda()->RemovePowerUp(&first);
  EXPECT_EQ(panda()->PrimaryTriggerPowerUp, &second);
  panda()->RemovePowerUps();
}

// The order of the checks matters: a running trigger answers first, and only without one is the
// shield asked. The shield starts with one hit, which the first call uses up. The second call
// leaves it alone, so its count stays at 1, and the third finds it spent.
TEST_F(PandaTest, InvincibilityComesFromARunningTriggerOrAShieldHit) {
  FakePowerUp& shield = MakePowerUp(PowerUp::TYPE_EQUIPABLE);
  FakePowerUp& trigger = MakePowerUp(PowerUp::TYPE_TRIGGER);
  panda()->EquipablePowerUp = &shield;
  panda()->PrimaryTriggerPowerUp = &trigger;
  EXPECT_TRUE(panda()->HasInvincibility());  // an idle trigger: the shield answers
  EXPECT_EQ(shield.actions, 1);
  EXPECT_TRUE(panda()->IsFlashing());
  EXPECT_TRUE(panda()->playedScaredVfx);

  trigger.Started = true;
  EXPECT_TRUE(panda()->HasInvincibility());
  EXPECT_EQ(shield.actions, 1) << "a running trigger keeps the shield";

  trigger.Started = false;
  EXPECT_FALSE(panda()->HasInvincibility()) << "the shield has no hit left";
  panda()->EquipablePowerUp = nullptr;
  EXPECT_FALSE(panda()->HasInvincibility());
  panda()->PrimaryTriggerPowerUp = nullptr;
}

// The fake sets Started in Action, so the second call finds the power-up already running and does
// nothing.
TEST_F(PandaTest, TheTriggerFiresOnlyFromALivingPandaAndOnce) {
  FakePowerUp& trigger = MakePowerUp(PowerUp::TYPE_TRIGGER);
  panda()->PrimaryTriggerPowerUp = &trigger;
  panda()->ActivateTriggerPowerUp();
  panda()->ActivateTriggerPowerUp();
  EXPECT_EQ(trigger.actions, 1);
  // Cleared so that only the death can hold back the next call. isDead is written directly because
  // ToggleDeath would empty the slot, and the test would then pass for the wrong reason.
  trigger.Started = false;
  panda()->isDead = true;
  panda()->ActivateTriggerPowerUp();
  EXPECT_EQ(trigger.actions, 1);
  panda()->isDead = false;
  panda()->PrimaryTriggerPowerUp = nullptr;
}

// ---- Cheer, spark --------------------------------------------------------------------------------------

TEST_F(PandaTest, TheCheerRaisesBothHandsAndADeadPandaDoesNotCheer) {
  panda()->Yay();
  EXPECT_TRUE(anim().GetBool("afterHighScore"));
  scene_.Frames(10);
  EXPECT_EQ(scene_.PandaState().name, "pandaHighScore");
  EXPECT_EQ(panda()->FrontRightHand->sprite->name(), "panda_yay_1");
  // The cheer has ended by itself in the smug pose, and the raised-hand sprite must be gone with
  // it.
  scene_.RunSeconds(2.2f);
  EXPECT_EQ(scene_.PandaState().name, "pandaSmug");
  EXPECT_EQ(panda()->FrontRightHand->sprite->name(), "panda_hand");

  // Draw 0 picks pandadeath1. The death clears afterHighScore, and the Yay after it must not set
  // it again, or the cheer could replace the death pose.
  scene_.ScriptRandom({0});
  panda()->ToggleDeath(true);
  panda()->Yay();
  EXPECT_FALSE(anim().GetBool("afterHighScore"));
  scene_.Frames(2);
  EXPECT_EQ(scene_.PandaState().name, "pandadeath1");
}

// The ape is checked at 0.5 s, when it is fully up, and at 2.5 s, when it is back down. The spark
// moves to the hit point within the call itself, while its state is read one frame later; after
// another 0.6 s it is idle again.
TEST_F(PandaTest, TheApePeeksUpForTwoSecondsAndTheSparkPlaysWhereTheRockHit) {
  engine::Transform& ape = panda()->apeYay->transform();
  panda()->ShowApe();
  scene_.RunSeconds(0.5f);
  EXPECT_NEAR(ape.localPosition().y, PandaBehaviour::kApeShownY, 1e-4f);
  scene_.RunSeconds(2.0f);
  EXPECT_NEAR(ape.localPosition().y, PandaBehaviour::kApeHiddenY, 1e-4f);

  panda()->TriggerHitSpark({0.5f, -1.8f, 0});
  EXPECT_EQ(panda()->hitSpark->transform().position(), (engine::Vec3{0.5f, -1.8f, 0}));
  scene_.Frame();
  EXPECT_EQ(panda()->hitSpark->GetCurrentStateInfo(0).name, "sparkHit");
  scene_.RunSeconds(0.6f);
  EXPECT_EQ(panda()->hitSpark->GetCurrentStateInfo(0).name, "sparkIdle");
}

}  // namespace
}  // namespace hero_test
