// The rock field over a run: when waves come, how they are numbered and spaced, the goal on the wave ahead,
// the exotic and hidden-event pauses, freezing, the run's end, clearing, and a pool that never runs dry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/GameEventsManager.h"
#include "game/frame/Utils.h"
#include "game/hero/PandaBehaviour.h"
#include "game/waves/EasterEggsManager.h"
#include "game/waves/ExoticManager.h"
#include "game/waves/FormationDescription.h"
#include "game/waves/Rock.h"
#include "game/waves/RockFactory.h"
#include "game/waves/RockFormation.h"
#include "game/waves/RocksController.h"
#include "game/waves/WavesGroupDescription.h"
#include "tests/game/rocks/RockFieldScene.h"

namespace rocks_test {
namespace {

// Counts the waves traced since the scene was made, including those whose formations have been
// recycled since. CurrentFormations can't tell this, because passed waves leave it.
int WavesLaid(const RockFieldScene& scene) { return scene.TraceCount("wave_laid"); }

// Picks the "point" entries out of the traced game events, so a test compares the score with the
// waves without reading a score object.
int Points(const RockFieldScene& scene) {
  const std::vector<std::string> names = scene.Trace("game_event", "name");
  return static_cast<int>(std::count(names.begin(), names.end(), "point"));
}

// A run whose panda blinks for good: rocks pass through it and the goal scores every wave.
void StartBlinkingRun(RockFieldScene& scene) {
  scene.StartRun();
  scene.AddPanda(0).SetIsFlashing(true);
}

// Frames until the condition holds (at most the given time).
bool RunUntil(RockFieldScene& scene, const std::function<bool()>& condition, float seconds) {
  // One step is a sixtieth of a second, so 6 seconds allow 360 frames. The condition is tested
  // before each frame: one that already holds uses up no time, and the scene stops on the very
  // frame that made it true.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (condition()) return true;
    scene.Frame();
  }
  // The loop leaves without looking at the result of its last frame, so the condition is tested
  // once more here.
  return condition();
}

// A broken rock stays listed in its formation with its own sprite switched off, and that is what
// is read here. A rock parked in the pool is hidden as well, so ask this of rocks on the field.
bool Broken(const Rock& rock) { return !ComponentOf<engine::SpriteRenderer>(rock.gameObject()).enabled(); }

// The goal sits in the middle of the field, one rock height above the wave's first rock, and must
// have the same velocity or it would drift off the wave. The ASSERT leaves this helper alone; the
// calling test goes on after a failure.
void ExpectGoalOn(const RockFieldScene& scene, const RockFormation& formation) {
  const Rock* rock = formation.GetAnyRock();
  ASSERT_NE(rock, nullptr);
  const engine::Vec3 goal = scene.goal->transform().position();
  EXPECT_FLOAT_EQ(goal.x, 0);
  EXPECT_NEAR(goal.y, rock->position().y + rock->size().y, 1e-3f);
  EXPECT_EQ(ComponentOf<engine::Rigidbody2D>(*scene.goal).velocity(), rock->velocity());
}

// The delay is pinned from both sides: nothing after 1.75 seconds, a wave by 1.85. The frozen
// second between the two must not count, or the wave would already be there when the field thaws.
TEST(RockFieldTest, TheFirstWaveComesAfterItsDelayOfUnfrozenTimeAndFallsAtTheRunsSpeed) {
  RockFieldScene scene;
  // The field's own default speed holds until the start event replaces it with the run's speed.
  EXPECT_FLOAT_EQ(scene.field->rockSpeed, -3.66f);
  scene.StartRun();
  EXPECT_FLOAT_EQ(scene.field->rockSpeed, RocksController::kRunStartRockSpeed);
  scene.RunSeconds(1.75f);
  EXPECT_EQ(WavesLaid(scene), 0);
  scene.bus->OnGameFreeze();
  scene.RunSeconds(1.0f);
  EXPECT_EQ(WavesLaid(scene), 0);
  scene.bus->OnGameUnfreeze();
  scene.RunSeconds(0.1f);
  // Seven cells with the middle one set: the first wave is a single small rock in column 3.
  ASSERT_EQ(scene.Trace("wave_laid", "formation"), std::vector<std::string>{"0001000"});
  EXPECT_EQ(scene.Trace("wave_laid", "wave"), std::vector<std::string>{"1"});

  const RockFormation* wave = scene.field->CurrentWave();
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->WaveNumber, 1);
  const Rock* rock = wave->GetAnyRock();
  EXPECT_EQ(rock->velocity(), (engine::Vec2{0, -5.1f}));
  // The wave came within the last 0.1 seconds, so it has fallen at least a frame and at most 0.1 *
  // 5.1 = 0.51 units from its starting height.
  EXPECT_LT(rock->position().y, scene.field->initialRockPosY);
  EXPECT_GT(rock->position().y, scene.field->initialRockPosY - 0.1f * 5.1f);
  ExpectGoalOn(scene, *wave);
}

// At 5.1 units a second, a spacing of 5 gives a wave about every 0.98 seconds. After the first
// delay of nearly 2 seconds, the 20 seconds leave room for about 18 more, hence the lower bound of
// 17.
TEST(RockFieldTest, WavesComeOneSpacingApartNumberedInOrderAndTheGoalRidesOnTheWaveAhead) {
  RockFieldScene scene;
  RocksController& field = *scene.field;
  // The scene's spacing: a wave every 5 units.
  ASSERT_GT(field.initialRockPosY, field.distanceToAddWave);
  // A new wave starts at initialRockPosY once the one before it has sunk to distanceToAddWave, so
  // the difference is the gap between them.
  const float spacing = field.initialRockPosY - field.distanceToAddWave;
  StartBlinkingRun(scene);
  size_t mostListed = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    scene.Frame();
    // The longest list is noted on each frame, since a look at the end alone would miss a short
    // pile-up.
    mostListed = std::max(mostListed, field.CurrentFormations.size());
    // Waves that have not reached the panda (touching it nudges a rock before it passes through).
    const RockFormation* newer = nullptr;
    // The list runs from the newest wave to the oldest, that is from the top of the field down.
    // The first wave too close to the panda therefore ends the walk: those after it are lower
    // still.
    for (const RockFormation* f : field.CurrentFormations) {
      if (f->GetAnyRock()->position().y < RockFieldScene::kPandaY + 1.5f) break;
      if (newer) {
        const float gap = newer->GetAnyRock()->position().y - f->GetAnyRock()->position().y;
        // The trigger height is tested once a frame, so a wave can come late but not early. The
        // overshoot is at most one frame of falling, 5.1 / 60 = 0.085 units; the 1e-3 on both
        // bounds absorbs float error.
        ASSERT_GT(gap, spacing - 1e-3f);
        ASSERT_LE(gap, spacing + 5.1f / 60 + 1e-3f);
      }
      newer = f;
    }
  }
  // Passed waves have to leave the list during the run; if they stayed, it would grow to 17 or
  // more.
  EXPECT_LE(mostListed, 5u);

  const std::vector<std::string> waves = scene.Trace("wave_laid", "wave");
  ASSERT_GE(waves.size(), 17u);
  // With no exotic points in this run, the numbers go up by one from 1, with no gap or repeat.
  for (size_t i = 0; i < waves.size(); ++i) EXPECT_EQ(waves[i], std::to_string(i + 1));
  for (const std::string& cells : scene.Trace("wave_laid", "formation")) {
    // A traced formation is one character for each of the seven columns, '1' for rock and '0' for
    // free.
    EXPECT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells.find_first_not_of("01"), std::string::npos);
  }
  // Every wave that reached the panda scored, and the goal waits on the next one.
  EXPECT_GE(Points(scene), static_cast<int>(waves.size()) - 3);
  ASSERT_TRUE(field.HasCurrentWave());
  // A point moves the current wave on to the next one. After N points, waves 1 to N are behind the
  // panda and wave N + 1 carries the goal.
  EXPECT_EQ(field.CurrentWave()->WaveNumber, Points(scene) + 1);
  ExpectGoalOn(scene, *field.CurrentWave());
  // The field reported nothing but the exotic kinds the scene has no templates for yet.
  for (const std::string& e : scene.errors()) {
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test. Errors from other parts of the scene are let through.
    if (e.rfind("Rock", 0) == 0) {
      EXPECT_NE(e.find("no template"), std::string::npos) << e;
    }
  }
}

// Spacing is switched off, so the second wave can come from the point alone. This covers the case
// where the panda passes the last wave on the field and the goal would have nothing to ride on.
TEST(RockFieldTest, APointWithNoNewerWaveOnTheFieldLaysOneAtOnceWithTheGoalOnIt) {
  RockFieldScene scene;
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  // No wave is ever due by spacing.
  field.distanceToAddWave = -100;
  ASSERT_TRUE(RunUntil(
      scene, [&] { return Points(scene) == 1; }, 6));
  EXPECT_EQ(WavesLaid(scene), 1);
  // The single wave has been passed and none is newer, so for the rest of this frame there is no
  // current wave. Code that reads it has to allow for that.
  EXPECT_FALSE(field.HasCurrentWave());
  // The replacement is laid by the next frame's update, not while the point is being handled.
  scene.Frame();
  EXPECT_EQ(WavesLaid(scene), 2);
  ASSERT_TRUE(field.HasCurrentWave());
  // New waves go to the front of the list, and the one just laid is also the one ahead.
  EXPECT_EQ(field.CurrentWave(), field.CurrentFormations.front());
  EXPECT_EQ(field.CurrentWave()->WaveNumber, 2);
  ExpectGoalOn(scene, *field.CurrentWave());
}

// Worked through: wave 1 is laid, so the next would be 2. Two points passed with false add one
// each, which makes 4, and UpdateWaveNumber(5) adds five more, so the second wave laid is number
// 9.
TEST(RockFieldTest, ExoticRocksAndPhasePointsRaiseTheWaveNumber) {
  RockFieldScene scene;
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  ASSERT_TRUE(RunUntil(
      scene, [&] { return WavesLaid(scene) == 1; }, 3));
  scene.bus->OnGamePoint(false);
  scene.bus->OnGamePoint(false);
  field.UpdateWaveNumber(5);
  ASSERT_TRUE(RunUntil(
      scene, [&] { return WavesLaid(scene) == 2; }, 3));
  EXPECT_EQ(scene.Trace("wave_laid", "wave"), (std::vector<std::string>{"1", "9"}));
  // The formation must carry the raised number too, not just the trace.
  EXPECT_EQ(field.CurrentFormations.front()->WaveNumber, 9);
}

// Bare managers stand in the world and the test sets their flags by hand, so each reason to hold
// waves back is tried separately. The counts are compared with the waves laid before the first
// pause.
TEST(RockFieldTest, NoWaveWhileTheFieldHandsOverToAnExoticPhaseOrAPhaseOrHiddenEventRuns) {
  RockFieldScene scene;
  auto& exotic = scene.world.CreateObject("Exotic").AddComponent<ExoticManager>();
  auto& eggs = scene.world.CreateObject("Eggs").AddComponent<EasterEggsManager>();
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  // The run's first group is ten waves.
  ASSERT_TRUE(RunUntil(
      scene, [&] { return field.waveGroup->Ended(); }, 15));
  // Later checks are relative to this count, so they don't depend on how many waves the first
  // group took.
  const int laid = WavesLaid(scene);
  exotic.ShouldAddExoticPhase = true;
  exotic.DifficultyToUse = 2;
  // The first due step asks the generator to empty the hard part, the next one starts the phase.
  ASSERT_TRUE(RunUntil(
      scene, [&] { return field.exoticSet; }, 2));
  scene.Frame();
  // The hand-over takes the flag down again and uses up the step in which a wave would have come.
  EXPECT_FALSE(field.exoticSet);
  EXPECT_EQ(WavesLaid(scene), laid);
  // What the real scheduler does at the start; no wave while the phase runs.
  exotic.ShouldAddExoticPhase = false;
  exotic.IsActive = true;
  // Three seconds cover about three spacings at the run's speed, so a wave would surely be due if
  // the phase didn't hold it back.
  scene.RunSeconds(3);
  EXPECT_EQ(WavesLaid(scene), laid);
  exotic.IsActive = false;
  // A wave has been overdue for the whole pause, so a single frame is enough. Exactly one comes:
  // the pause doesn't save up the waves it held back.
  scene.Frame();
  EXPECT_EQ(WavesLaid(scene), laid + 1);

  // The hidden event holds the field in the same way. The three seconds start right after a wave
  // was laid and still outlast the spacing.
  eggs.IsActive = true;
  scene.RunSeconds(3);
  EXPECT_EQ(WavesLaid(scene), laid + 1);
  eggs.IsActive = false;
  scene.Frame();
  EXPECT_EQ(WavesLaid(scene), laid + 2);
}

// Freezing has to keep each speed for later, not just set it to zero. With two waves and the goal
// on the field, the test sees that all of them stop and start together.
TEST(RockFieldTest, FrozenRocksAndGoalStandStillAndTakeUpTheirSpeedAgain) {
  RockFieldScene scene;
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  ASSERT_TRUE(RunUntil(
      scene, [&] { return WavesLaid(scene) == 2; }, 4));
  scene.bus->OnGameFreeze();
  std::vector<float> heights;
  // Heights are kept in list order. The comparison below can walk the list with a plain index
  // because no wave is laid while the field is frozen.
  for (const RockFormation* f : field.CurrentFormations) heights.push_back(f->GetAnyRock()->position().y);
  const float goalY = scene.goal->transform().position().y;
  scene.RunSeconds(2);
  EXPECT_EQ(WavesLaid(scene), 2);
  EXPECT_NEAR(scene.goal->transform().position().y, goalY, 1e-4f);
  size_t i = 0;
  for (const RockFormation* f : field.CurrentFormations)
    EXPECT_NEAR(f->GetAnyRock()->position().y, heights[i++], 1e-4f);
  // The speeds are read with no frame in between, so unfreezing itself must give them back.
  scene.bus->OnGameUnfreeze();
  for (const RockFormation* f : field.CurrentFormations)
    EXPECT_EQ(f->GetAnyRock()->velocity(), (engine::Vec2{0, -5.1f}));
  EXPECT_EQ(ComponentOf<engine::Rigidbody2D>(*scene.goal).velocity(), (engine::Vec2{0, -5.1f}));
}

// The end and the next start share the clean-up: the end breaks the rocks where they are, and the
// start returns rocks and formations to their pools. Code that runs between the two still finds
// the old waves listed.
TEST(RockFieldTest, TheRunsEndBreaksTheRocksInPlaceAndTheNextStartPutsThemBack) {
  RockFieldScene scene;
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  int idleBefore = 0;
  // The sum of the prefilled rocks of the four kinds, the least that must be idle once everything
  // is back.
  for (int kind = 0; kind < 4; ++kind) idleBefore += RocksController::kPrefilledRocks[kind];
  scene.RunSeconds(6);
  ASSERT_GE(field.CurrentFormations.size(), 3u);
  scene.bus->OnGameEnd();
  EXPECT_FALSE(field.gameStarted);
  // Only x and y are compared with the parking place; the goal's depth is left open.
  EXPECT_EQ(scene.goal->transform().position().xy(), Utils::resetPosition.xy());
  for (const RockFormation* f : field.CurrentFormations)
    for (const Rock* rock : f->RocksEnumerable()) EXPECT_TRUE(Broken(*rock));
  // Listed until the next start.
  const int laid = WavesLaid(scene);
  // Two seconds would bring about two waves in a running game, so an unchanged count shows that
  // the field has stopped.
  scene.RunSeconds(2);
  EXPECT_EQ(WavesLaid(scene), laid);
  EXPECT_GE(field.CurrentFormations.size(), 3u);

  scene.StartRun();
  EXPECT_TRUE(field.CurrentFormations.empty());
  // A full pool proves that no formation was lost between the list and the pool.
  EXPECT_EQ(field.formationsPool.size(), static_cast<size_t>(RocksController::kFormationPoolSize));
  int idleAfter = 0;
  for (int kind = 0; kind < 4; ++kind) idleAfter += field.rocksPool->Count(kind);
  // At least, not exactly: the pool may have been given extra rocks during the run, but none of
  // the prefilled ones may be missing.
  EXPECT_GE(idleAfter, idleBefore);
  EXPECT_FALSE(field.HasCurrentWave());
}

// Rocks fall into two groups, those up to the goal's wave and those already passed. The fraction
// applies to the first group; the second is broken whatever the fraction.
TEST(RockFieldTest, ClearingBreaksTheNearestRocksAheadAndEveryPassedOne) {
  struct Case {
    const char* name;
    float fraction;
  };
  for (const Case& c : {Case{"all", 1.0f}, Case{"none asked: the nearest anyway", 0.0f}}) {
    SCOPED_TRACE(c.name);
    RockFieldScene scene;
    StartBlinkingRun(scene);
    RocksController& field = *scene.field;
    ASSERT_TRUE(RunUntil(
        scene, [&] { return Points(scene) >= 2; }, 8));
    ASSERT_TRUE(field.HasCurrentWave());
    std::vector<const Rock*> ahead, passed;
    bool past = false;
    for (const RockFormation* f : field.CurrentFormations) {
      // The list goes from newest to oldest, so all waves up to the current one are still ahead.
      // The flag is set after the current wave's rocks are sorted, which counts them as ahead too.
      for (const Rock* rock : f->RocksEnumerable()) (past ? passed : ahead).push_back(rock);
      if (f == field.CurrentWave()) past = true;
    }
    ASSERT_FALSE(passed.empty());
    // The count covers the rocks ahead and leaves out the passed ones.
    EXPECT_EQ(field.GetRockCount(), static_cast<int>(ahead.size()));
    field.ClearClosestRocks(&scene.panda->transform(), c.fraction, 1000);
    const auto broken = std::count_if(ahead.begin(), ahead.end(), [](const Rock* r) { return Broken(*r); });
    // A fraction of 1 breaks every rock ahead; a fraction of 0 still breaks one.
    EXPECT_EQ(broken, c.fraction == 1.0f ? static_cast<long>(ahead.size()) : 1);
    if (c.fraction == 0) {
      // Nearest means the straight distance from the panda in x and y, so a rock off to the side
      // can lose to one that is higher but in line.
      const Rock* nearest = *std::min_element(ahead.begin(), ahead.end(), [&](const Rock* a, const Rock* b) {
        return (a->position().xy() - scene.panda->transform().position().xy()).Length() <
               (b->position().xy() - scene.panda->transform().position().xy()).Length();
      });
      EXPECT_TRUE(Broken(*nearest));
    }
    for (const Rock* rock : passed) EXPECT_TRUE(Broken(*rock));
  }
}

// Advancing until no current wave is left puts all laid waves behind the goal while they stay
// listed. Even the full fraction then breaks none of them, so the passed rocks are broken only
// when there is a wave ahead.
TEST(RockFieldTest, ClearingWithNoWaveAheadBreaksNothing) {
  RockFieldScene scene;
  StartBlinkingRun(scene);
  RocksController& field = *scene.field;
  ASSERT_TRUE(RunUntil(
      scene, [&] { return WavesLaid(scene) == 2; }, 4));
  while (field.HasCurrentWave()) field.AdvanceWave();
  EXPECT_EQ(field.GetRockCount(), 0);
  field.ClearClosestRocks(&scene.panda->transform(), 1.0f, 1000);
  for (const RockFormation* f : field.CurrentFormations)
    for (const Rock* rock : f->RocksEnumerable()) EXPECT_FALSE(Broken(*rock));
}

// Each case strains the pool in its own way. The field must keep laying waves for 30 seconds
// without listing more formations than the pool owns, and must report the trouble once instead of
// on every frame.
TEST(RockFieldTest, TheFieldNeverRunsOutOfFormations) {
  struct Case {
    const char* name;
    // Runs before the start event, so the run begins with the changed distances already in place.
    std::function<void(RockFieldScene&)> prepare;
    int minimumWaves;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"the class defaults, a wave due every step",
       [](RockFieldScene& s) {
         // Waves start at 5, already below the trigger height of 7.5, so a new one is due on each
         // step.
         s.field->initialRockPosY = 5;
         s.field->distanceToAddWave = 7.5f;
         s.field->limitYPosition = -4;
         s.AddPanda(0).SetIsFlashing(true);
       },
       20, "must exceed distanceToAddWave"},
      {"spacing too tight for the pool",
       [](RockFieldScene& s) {
         // A spacing of 1 unit asks for about five waves a second at the run's speed.
         s.field->distanceToAddWave = s.field->initialRockPosY - 1.0f;
         s.AddPanda(0).SetIsFlashing(true);
       },
       40, "every formation is on the field"},
      {"no points at all", [](RockFieldScene&) {}, 6, "every formation is on the field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RockFieldScene scene;
    c.prepare(scene);
    scene.StartRun();
    size_t mostListed = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
      scene.Frame();
      mostListed = std::max(mostListed, scene.field->CurrentFormations.size());
    }
    EXPECT_LE(mostListed, static_cast<size_t>(RocksController::kFormationPoolSize));
    EXPECT_GE(WavesLaid(scene), c.minimumWaves);
    ASSERT_FALSE(scene.errors().empty());
    // Counts the messages that contain the case's text. Exactly one is allowed, although the
    // condition behind it can last for many frames.
    EXPECT_EQ(std::count_if(scene.errors().begin(), scene.errors().end(),
                            [&](const std::string& e) { return e.find(c.error) != std::string::npos; }),
              1);
  }
}

// Covers the chain from an empty pool through a failed replacement to a formation without rocks,
// which callers must be ready to get.
TEST(RockFieldTest, AShortRockPoolLeavesTheCellFreeAndNothingRidesOnAnEmptyWave) {
  RockFieldScene scene;
  scene.StartRun();
  RocksController& field = *scene.field;
  while (field.rocksPool->Count(Rock::TYPE_ROCK_SMALL) > 0) field.rocksPool->Get(Rock::TYPE_ROCK_SMALL);
  // With the pool drained, a small rock would have to be built anew, and this template name keeps
  // the factory from doing so.
  ComponentOf<RockFactory>(field.gameObject()).smallRockTemplate = "NoSuchRock";
  const FormationDescription single(std::vector<bool>{false, false, false, true, false, false, false});
  RockFormation* formation = field.AddFormation(single);
  // A missing rock doesn't cancel the wave: the formation is still handed out, with its cell left
  // free.
  ASSERT_NE(formation, nullptr);
  EXPECT_EQ(formation->GetAnyRock(), nullptr);
  const engine::Vec3 before = scene.goal->transform().position();
  // There is no rock to measure the height from, so the goal has to stay where it is.
  field.AddObjectAboveWave(formation, &scene.goal->transform(), 0, 0, true);
  EXPECT_EQ(scene.goal->transform().position(), before);
  EXPECT_FALSE(scene.errors().empty());
}

}  // namespace
}  // namespace rocks_test
