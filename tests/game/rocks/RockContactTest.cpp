// What a rock touching the panda (or the rocket) does to the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/GameBehaviour.h"
#include "game/hero/PandaBehaviour.h"
#include "game/score/ScoreManager.h"
#include "game/waves/Rock.h"
#include "game/waves/RocksController.h"
#include "online/ads/DeathAd.h"
#include "tests/game/rocks/RockFieldScene.h"

namespace rocks_test {
namespace {

// Column width, 5.4 / 7. Rocks are placed by their left edge, so a rock at -kColumn / 2 is centred
// on x = 0.
constexpr float kColumn = 0.7714286f;

// The coin template's stand-in component: records Quitar calls by name.
class CoinProbe : public engine::Component {
 public:
  void Quitar(int removeLater) { calls.push_back(removeLater); }
  std::vector<int> calls;
  const engine::MethodTable& methods() const override {
    // Chains to the base table and adds the one name, so a call to "Quitar" by name reaches the
    // probe. Built once and shared by all probes.
    static const engine::MethodTable table =
        engine::MethodTable(&engine::Component::methods()).Add("Quitar", &CoinProbe::Quitar);
    return table;
  }
};

// Looks at the rock's own sprite, not at its pieces: a broken rock hides the first while the
// pieces fly on.
bool OwnSpriteShown(const Rock& rock) { return ComponentOf<engine::SpriteRenderer>(rock.gameObject()).enabled(); }
bool OwnColliderOn(const Rock& rock) { return ComponentOf<engine::Collider2D>(rock.gameObject()).enabled(); }

// Counts run ends from the trace, independently of the bus listener behind EndsHeard.
int RunEnds(const RockFieldScene& scene) {
  int ends = 0;
  for (const std::string& name : scene.Trace("game_event", "name")) ends += name == "end";
  return ends;
}

// A run started with a panda in column 3 and one small rock above it, falling onto it.
struct HitScene {
  // The scene is built before this body runs and its constructor zeroes the score, so prepare can
  // set score, flags and power-ups that last until the hit. The rock comes last, when everything
  // that decides the outcome is in place.
  explicit HitScene(const std::function<void(RockFieldScene&, PandaBehaviour&)>& prepare) {
    scene.StartRun();
    scene.field->noRocks = true;
    PandaBehaviour& panda = scene.AddPanda(0);
    prepare(scene, panda);
    rock = &scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {-kColumn / 2, -1.8f});
    // The panda's circle tops out at -3 + 0.45 + 0.3 = -2.25, only 0.45 below the rock's position.
    // At 0.085 units a frame, 30 frames (2.55 units) are ample. The loop stops right after the
    // frame that traces a hit; without one, the caller's check of the outcome fails.
    for (int i = 0; i < 30 && scene.Trace("hit", "outcome").empty(); ++i) scene.Frame();
  }
  RockFieldScene scene;
  Rock* rock = nullptr;
};

// Each row sets up one state of the panda or the run and names the traced outcome, whether the run
// ends and whether the rock breaks. A plain run end leaves the rock whole; protection and the
// continue offer break it.
TEST(RockContactTest, TheHitOnThePandaFollowsTheDecisionTable) {
  struct Case {
    const char* name;
    std::function<void(RockFieldScene&, PandaBehaviour&)> prepare;
    const char* outcome;
    bool runEnds;
    bool rockBreaks;
  };
  // Static so that the captureless lambda below can set it. It points into the scene of the
  // current case, so each case clears it before building its own scene.
  static ProbePowerUp* shield = nullptr;
  const std::vector<Case> cases = {
      {"flashing", [](RockFieldScene&, PandaBehaviour& p) { p.SetIsFlashing(true); }, "pass_through", false, false},
      {"running trigger power-up",
       [](RockFieldScene& s, PandaBehaviour& p) {
         auto& trigger = s.world.CreateObject("Trigger").AddComponent<ProbePowerUp>();
         trigger.Type = PowerUp::TYPE_TRIGGER;
         trigger.Started = true;
         p.PrimaryTriggerPowerUp = &trigger;
       },
       "protected", false, true},
      {"shield",
       [](RockFieldScene& s, PandaBehaviour& p) {
         shield = &s.world.CreateObject("Shield").AddComponent<ProbePowerUp>();
         p.EquipablePowerUp = shield;
       },
       "protected", false, true},
      {"score 14", [](RockFieldScene&, PandaBehaviour&) { ScoreManager::Score = 14; }, "run_end", true, false},
      {"score 15", [](RockFieldScene&, PandaBehaviour&) { ScoreManager::Score = 15; }, "continue_offer", true, true},
      {"score 15, offer used",
       [](RockFieldScene& s, PandaBehaviour&) {
         ScoreManager::Score = 15;
         s.field->hasTried = true;
       },
       "run_end", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shield = nullptr;
    HitScene hit(c.prepare);
    RockFieldScene& scene = hit.scene;
    // Comparing the whole list also proves that the contact was decided exactly once.
    EXPECT_EQ(scene.Trace("hit", "outcome"), std::vector<std::string>{c.outcome});
    // Gives the declined offer time to close and end the run before the ends are counted.
    scene.Frames(2);
    EXPECT_EQ(RunEnds(scene), c.runEnds ? 1 : 0);
    EXPECT_EQ(GameBehaviour::sGameEnded, c.runEnds);
    EXPECT_EQ(!OwnSpriteShown(*hit.rock), c.rockBreaks);
    // Whatever happened, the rock touches the panda no more and time runs.
    EXPECT_FALSE(OwnColliderOn(*hit.rock));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(scene.field->middleDeath);
    // Only the shield row sets this. The hit uses the shield once and leaves the panda flashing,
    // the state in which the first row lets a rock pass through.
    if (shield) {
      EXPECT_EQ(shield->actions, 1);
      EXPECT_TRUE(scene.panda->IsFlashing());
    }
  }
}

TEST(RockContactTest, ARockPassingThroughTheFlashingPandaKeepsFalling) {
  HitScene hit([](RockFieldScene&, PandaBehaviour& p) { p.SetIsFlashing(true); });
  const float y = hit.rock->position().y;
  hit.scene.RunSeconds(0.5f);
  // Half a second is 30 steps, a fall of 2.55 units. The tolerance of 0.03 is less than one step's
  // 0.085, so even a single lost step would show.
  EXPECT_NEAR(hit.rock->position().y, y - 5.1f * 0.5f, 0.03f);
  EXPECT_TRUE(ComponentOf<engine::Rigidbody2D>(hit.rock->gameObject()).isKinematic());
  EXPECT_TRUE(OwnSpriteShown(*hit.rock));
}

TEST(RockContactTest, TheContinueOfferStopsTimeAndAudioUntilThePanelAnswers) {
  RockFieldScene scene;
  scene.StartRun();
  scene.field->noRocks = true;
  scene.AddPanda(0);
  ScoreManager::Score = 20;
  // Declared after the scene, so the mixer goes first at the end of the test. The guard below is
  // destroyed before the mixer and uninstalls it even when an ASSERT returns early, leaving no
  // dangling mixer behind.
  engine::AudioMixer mixer(std::make_unique<engine::NullAudioDevice>());
  struct MixerInstalled {
    explicit MixerInstalled(engine::AudioMixer& m) { engine::Audio::SetMixer(&m); }
    ~MixerInstalled() { engine::Audio::SetMixer(nullptr); }
  } installed(mixer);
  // Hold the panel's answer back to see the open offer.
  DeathAd* offer = &ComponentOf<DeathAd>(*scene.field->panelContinue);
  offer->setEnabled(false);
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {-kColumn / 2, -1.8f});
  for (int i = 0; i < 30 && scene.Trace("hit", "outcome").empty(); ++i) scene.Frame();
  ASSERT_EQ(scene.Trace("hit", "outcome"), std::vector<std::string>{"continue_offer"});
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(mixer.paused());
  EXPECT_TRUE(scene.field->middleDeath);
  EXPECT_TRUE(scene.field->panelContinue->activeSelf());
  EXPECT_FALSE(OwnSpriteShown(rock));
  EXPECT_FALSE(GameBehaviour::sGameEnded);
  // With time stopped and the panel silent, frames alone must not end the run.
  scene.Frames(5);
  EXPECT_EQ(RunEnds(scene), 0);

  // The stand-in declines: time and audio run again and the run ends, once.
  offer->setEnabled(true);
  scene.Frames(3);
  EXPECT_EQ(RunEnds(scene), 1);
  EXPECT_FALSE(scene.field->panelContinue->activeSelf());
  EXPECT_FALSE(scene.field->middleDeath);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(mixer.paused());
}

// The contacts are arranged to fall in the same step. The first decides the run, and a further
// rock must find it already decided.
TEST(RockContactTest, TwoContactsInOneStepEndTheRunOnce) {
  struct Case {
    const char* name;
    int score;
    std::vector<engine::Vec2> pandaColliders;
    int rocks;
  };
  // The circles at -0.1 and 0.1 have the same height and radius, so both meet the centred rock
  // together. The last row repeats the two rocks at the score where the first hit opens the offer
  // instead of ending the run.
  const std::vector<Case> cases = {
      {"two rocks, one panda collider", 0, {{0, 0.45f}}, 2},
      {"one rock, two panda colliders", 0, {{-0.1f, 0.45f}, {0.1f, 0.45f}}, 1},
      {"two rocks at the continue score", 15, {{0, 0.45f}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RockFieldScene scene;
    scene.StartRun();
    scene.field->noRocks = true;
    ScoreManager::Score = c.score;
    // Column 3 spans [-0.386, 0.386]: two rocks meet above the panda's centre at x = 0.386 - 0.771 and x = 0.
    const float x = c.rocks == 2 ? 0.3857f : 0;
    scene.AddPanda(x, c.pandaColliders);
    // With two rocks the left one starts at 0.386 - 0.771 = -0.386 and the right one at 0.386.
    // Their shared edge is then right above the panda, and its circle reaches both at once. A
    // single rock is centred on the panda.
    scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {x - kColumn / 2 - (c.rocks == 2 ? kColumn / 2 : 0), -1.8f});
    if (c.rocks == 2) scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {x, -1.8f});
    scene.Frames(30);
    const std::vector<std::string> outcomes = scene.Trace("hit", "outcome");
    // Must stop the test here when nothing was hit, since front() below needs an element.
    ASSERT_FALSE(outcomes.empty());
    // Counted twice, in the trace and by a listener on the bus, so a doubled end shows up in
    // either.
    EXPECT_EQ(RunEnds(scene), 1);
    EXPECT_EQ(scene.EndsHeard(), 1);
    EXPECT_EQ(outcomes.front(), c.score >= Rock::kContinueOfferScore ? "continue_offer" : "run_end");
    // A second decision, if the engine delivered one, only breaks its rock.
    for (size_t i = 1; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i], "already_decided");
    // One decision per rock, not per contact: a rock touching two panda colliders still traces a
    // single outcome.
    EXPECT_EQ(outcomes.size(), static_cast<size_t>(c.rocks));
  }
}

TEST(RockContactTest, TheRocketBreaksARockLoudlyAndItsCoinFalls) {
  // Registered before the coin's template is loaded, so that a template naming this component can
  // be built.
  engine::ComponentRegistry::Register<CoinProbe>("CoinProbe");
  RockFieldScene scene;
  scene.StartRun();
  scene.field->noRocks = true;
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {-kColumn / 2, 1.0f});
  rock.coin = "TestCoin";
  engine::GameObject& rocket = scene.world.CreateObject("Rocket");
  rocket.transform().setPosition({0, -1.0f, 0});
  auto& body = rocket.AddComponent<engine::Rigidbody2D>();
  body.setBodyType(engine::BodyType2D::Kinematic);
  // Rocket and rock close at 8 + 5.1 = 13.1 units a second. The gap from the rocket's top at -0.7
  // to the rock at 1.0 takes about 8 frames, well within the 30 below.
  body.setVelocity({0, 8});
  rocket.AddComponent<engine::BoxCollider2D>().size = {0.3f, 0.6f};
  for (int i = 0; i < 30 && OwnSpriteShown(rock); ++i) scene.Frame();

  EXPECT_FALSE(OwnSpriteShown(rock));
  EXPECT_EQ(RunEnds(scene), 0);
  // Breaking a rock with the rocket is no hit on the panda: no outcome is traced and the run goes
  // on.
  EXPECT_TRUE(scene.Trace("hit", "outcome").empty());
  engine::GameObject* coin = scene.world.Find("TestCoin");
  ASSERT_NE(coin, nullptr);
  // Exactly one call, with the argument 1.
  EXPECT_EQ(ComponentOf<CoinProbe>(*coin).calls, std::vector<int>{1});
  EXPECT_TRUE(ComponentOf<engine::Collider2D>(*coin).enabled());
  EXPECT_TRUE(ComponentOf<engine::SpriteRenderer>(*coin).enabled());
  EXPECT_EQ(ComponentOf<engine::Rigidbody2D>(*coin).velocity(), (engine::Vec2{0, -Rock::kCoinFallSpeed}));
  EXPECT_NEAR(coin->transform().position().x, rock.position().x, 1e-4f);
  // Thrown hard upwards (the push acts in the next step).
  scene.Frame();
  for (engine::GameObject* piece : rock.subRocks) EXPECT_GT(ComponentOf<engine::Rigidbody2D>(*piece).velocity().y, 0);
}

}  // namespace
}  // namespace rocks_test
