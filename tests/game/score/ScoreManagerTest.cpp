// Score keeping over whole runs: points and their sounds, the displays, settlement into the save, the
// difficulty points and the switch to the hard balance text. Built on the game's own ScoreManager
// template and digit art.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/serial/SafeFile.h"
#include "game/audio/SoundComponents.h"
#include "game/audio/SoundManager.h"
#include "game/config/JsonManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/score/GameScore.h"
#include "game/score/GameText.h"
#include "game/score/ScoreComponents.h"
#include "game/score/ScoreManager.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveManager.h"

namespace {

// What the save record holds when the scene starts.
struct SavedRecord {
  // The defaults describe a fresh save with sounds on, so a test names only the fields it depends
  // on.
  int coins = 0;
  int highScore = 0;
  int totalScorePoints = 0;
  int scoreData = 0;
  bool useSounds = true;
};

// Collects the source names of sounds that were started, either as Play or as OneShot. Other event
// kinds are dropped, so Count gives the number of starts and not the number of events.
class Heard final : public engine::AudioEventListener {
 public:
  void OnAudioEvent(const engine::AudioEvent& event) override {
    if (event.kind == engine::AudioEventKind::Play || event.kind == engine::AudioEventKind::OneShot)
      plays.emplace_back(event.source);
  }
  int Count(const std::string& source) const {
    return static_cast<int>(std::count(plays.begin(), plays.end(), source));
  }
  std::vector<std::string> plays;
};

class ScoreManagerTest : public testing::Test {
 protected:
  // Points the process-wide engine services at this test: paths, component types, log, mixer and
  // trace. The component types are registered here because Start instantiates a template that is
  // built from them.
  void SetUp() override {
    engine::Time::Reset();
    engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
    // The process id and the test name keep test processes that run side by side out of each
    // other's save files.
    dataDir_ = testing::TempDir() + "/morvo_score_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Paths::SetDataDir(dataDir_);
    engine::SceneRenderer::RegisterComponents();
    engine::RegisterAnimationComponents();
    RegisterSoundComponents();
    RegisterScoreComponents();
    previousSink_ = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Audio::SetMixer(&mixer_);
    mixer_.setEventListener(&heard_);
    engine::Trace::SetSink([this](const std::string& line) { trace_.push_back(line); });
    // The flag is static and stays set after a record until the game-over effect plays, so an
    // earlier test could leave it on.
    ScoreManager::newHighScore = false;
  }
  // The trace sink captures this fixture and the mixer is one of its members, so both are detached
  // before the fixture goes away. The log sink saved in SetUp is put back.
  void TearDown() override {
    engine::Trace::SetSink({});
    mixer_.setEventListener(nullptr);
    engine::Audio::SetMixer(nullptr);
    engine::Log::SetSink(previousSink_);
    std::filesystem::remove_all(dataDir_);
  }

  // The game scene's part that score keeping meets, then its first frame.
  void Start(const SavedRecord& record = {}) {
    save_ = &world_->CreateObject("SaveManager").AddComponent<SaveManager>();
    // The record is filled in before the ScoreManager exists, because the manager takes its high
    // score and carried points from it during startup.
    save_->data.Coins = record.coins;
    save_->data.highScore = record.highScore;
    save_->data.totalScorePoints = record.totalScorePoints;
    save_->data.scoreData = record.scoreData;
    save_->data.useSounds = record.useSounds;
    json_ = &world_->CreateObject("Game").AddComponent<JsonManager>();
    // The record's hard flag is not part of SavedRecord, so a scene starts on the easy balance
    // text even with 20 saved difficulty points. The switch comes at the end of a run.
    json_->SetJson();
    world_->CreateObject("SoundManager").AddComponent<SoundManager>();
    engine::GameObject& pandaObject = world_->CreateObject("Panda");
    ape_ = &world_->CreateObject("Ape", &pandaObject);
    // The ape starts at its hidden height, so a later rise can only come from a cheer.
    ape_->transform().setLocalPosition({0, PandaBehaviour::kApeHiddenY, 0});
    panda_ = &pandaObject.AddComponent<PandaBehaviour>();
    panda_->apeYay = ape_;
    engine::GameObject* root = engine::SceneLoader::Instantiate(*world_, "ScoreManager", {}, {});
    ASSERT_NE(root, nullptr);
    manager_ = root->GetComponent<ScoreManager>();
    // The template does not know this scene's objects. The panda and both texts are connected by
    // hand before the first frame runs.
    manager_->panda = panda_;
    engine::GameObject& coinsObject = world_->CreateObject("CoinsText");
    coinsObject.AddComponent<engine::WorldText>();
    manager_->Coins = &coinsObject.AddComponent<GameText>();
    engine::GameObject& pickedObject = world_->CreateObject("PickedText");
    pickedObject.AddComponent<engine::WorldText>();
    manager_->coinGameText = &pickedObject.AddComponent<GameText>();
    Frame();
    // Whatever startup played or traced is thrown away, so the counts in the tests cover only
    // their own actions.
    heard_.plays.clear();
    trace_.clear();
  }

  // A new scene over a new data folder.
  void Restart() {
    // Replacing the world destroys the old objects, so save_, json_, manager_ and the other
    // borrowed pointers are stale until Start is called again.
    world_ = std::make_unique<engine::World>();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
  }

  void Frame(float seconds = 1.0f / 30) { world_->Step(seconds); }

  // One whole run: start, the points one wave at a time, the coins picked up 10 at a time, the end.
  void Run(int points, int coinPickUps = 0) {
    // The run earns one coin for each point plus 10 for each pick-up: Run(25, 3) gives 25 + 30 =
    // 55.
    manager_->OnGameStart();
    for (int i = 0; i < points; ++i) manager_->OnGamePoint(true);
    for (int i = 0; i < coinPickUps; ++i) manager_->AddCoins(10);
    manager_->OnGameEnd();
  }

  // Reads the save back from the file instead of from save_->data, so it proves that a save was
  // really written. A missing or unreadable file fails the test but still returns a new record,
  // which lets the remaining checks run.
  SaveData OnDisk() const {
    const auto bytes = engine::SafeFile::Read(std::filesystem::path(dataDir_) / "SaveData.bin", 1 << 20);
    EXPECT_TRUE(bytes.has_value());
    const auto record = bytes ? SaveDataReader::Read(*bytes) : std::nullopt;
    EXPECT_TRUE(record.has_value());
    return record ? *record : SaveData::NewRecord();
  }

  // The closing quote is part of the search text, so asking for "point" does not pick up an event
  // whose name merely begins that way.
  std::vector<std::string> TraceOf(const std::string& event) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace_)
      if (line.find("\"event\":\"" + event + "\"") != std::string::npos) lines.push_back(line);
    return lines;
  }

  // Digits are indexed from the units upwards: for 12, index 0 shows the 2 and index 1 shows the
  // 1. The position is in world space.
  static float DigitX(const GameScore& display, int k) {
    return display.numbers[static_cast<std::size_t>(k)]->transform().position().x;
  }

  std::string dataDir_;
  // The null device lets the mixer raise its events without sound output. The mixer is declared
  // before world_, so it is destroyed after it and the components never outlive it.
  engine::AudioMixer mixer_{std::make_unique<engine::NullAudioDevice>(),
                            engine::AudioMixer::Options{.sampleRate = 22050}};
  Heard heard_;
  std::vector<std::string> trace_;
  engine::Log::Sink previousSink_;
  std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>();
  // Borrowed from world_ and filled in by Start; they are null before that.
  SaveManager* save_ = nullptr;
  JsonManager* json_ = nullptr;
  PandaBehaviour* panda_ = nullptr;
  engine::GameObject* ape_ = nullptr;
  ScoreManager* manager_ = nullptr;
};

TEST_F(ScoreManagerTest, TheFirstFrameMakesThreeDisplaysAndLoadsTheSavedScores) {
  Start({.highScore = 37, .totalScorePoints = 12});
  ASSERT_NE(ScoreManager::score, nullptr);
  ASSERT_NE(ScoreManager::highScore, nullptr);
  ASSERT_NE(ScoreManager::totalScorePoints, nullptr);
  // The two displays must be separate objects, as the end screens show both at once.
  EXPECT_NE(ScoreManager::score, ScoreManager::highScore);
  EXPECT_EQ(ScoreManager::HighScore, 37);
  EXPECT_EQ(ScoreManager::highScore->score, 37);
  EXPECT_EQ(ScoreManager::TotalScorePoints, 12);
  EXPECT_TRUE(ScoreManager::highScore->isScaled);
  EXPECT_FALSE(ScoreManager::score->isScaled);
  EXPECT_TRUE(ScoreManager::score->hidden);
  EXPECT_FALSE(manager_->enabled());
  // Each display holds five digit objects, however many the current score needs.
  EXPECT_EQ(ScoreManager::score->numbers.size(), 5u);
}

TEST_F(ScoreManagerTest, EachPointIsCountedDrawnCentredAndTraced) {
  // A high score of 100 keeps the twelve points below a record, so each one plays the ordinary
  // point sound.
  Start({.highScore = 100});
  manager_->OnGameStart();
  manager_->OnGamePoint(true);
  EXPECT_FALSE(ScoreManager::score->hidden);
  // A point given with false still counts and sounds like the others: 1 + 1 + 10 = 12.
  manager_->OnGamePoint(false);
  for (int i = 0; i < 10; ++i) manager_->OnGamePoint(true);
  EXPECT_EQ(ScoreManager::Score, 12);
  const GameScore& display = *ScoreManager::score;
  const float width = display.numberWidth;
  EXPECT_GT(width, 0.3f);
  // Two digits are centred by moving each half a width from the middle, units to the right and
  // tens to the left.
  EXPECT_NEAR(DigitX(display, 0), manager_->scorePositionX + width / 2, 1e-4f);
  EXPECT_NEAR(DigitX(display, 1), manager_->scorePositionX - width / 2, 1e-4f);
  EXPECT_FLOAT_EQ(display.numbers[0]->GetFloat("value"), 2);
  EXPECT_FLOAT_EQ(display.numbers[1]->GetFloat("value"), 1);
  EXPECT_EQ(heard_.Count("POINT"), 12);
  EXPECT_EQ(heard_.Count("METEOR_PASS_BY"), 12);
  const auto points = TraceOf("point");
  ASSERT_EQ(points.size(), 12u);
  EXPECT_NE(points.back().find("\"score\":12"), std::string::npos) << points.back();
}

TEST_F(ScoreManagerTest, BeatingTheHighScoreCheersOnceAndTheRecordFollowsTheScore) {
  Start({.highScore = 10});
  manager_->OnGameStart();
  for (int i = 0; i < 10; ++i) manager_->OnGamePoint(true);
  // Ten points only equal the saved record of 10. The record falls with the eleventh, because the
  // score must be strictly higher.
  EXPECT_FALSE(ScoreManager::newHighScore);
  EXPECT_EQ(heard_.Count("RECORD_POINT"), 0);

  manager_->OnGamePoint(true);
  EXPECT_TRUE(ScoreManager::newHighScore);
  EXPECT_EQ(heard_.Count("RECORD_POINT"), 1);
  EXPECT_EQ(ScoreManager::HighScore, 11);
  for (int i = 0; i < 8; ++i) Frame(0.1f);  // the ape comes up...
  EXPECT_NEAR(ape_->transform().localPosition().y, PandaBehaviour::kApeShownY, 1e-3f);
  for (int i = 0; i < 30; ++i) Frame(0.1f);  // ...and goes down again
  EXPECT_NEAR(ape_->transform().localPosition().y, PandaBehaviour::kApeHiddenY, 1e-3f);

  manager_->OnGamePoint(true);
  manager_->OnGamePoint(true);
  // These 0.8 seconds were enough to bring the ape fully up the first time, so a second cheer
  // would be visible here.
  for (int i = 0; i < 8; ++i) Frame(0.1f);
  EXPECT_NEAR(ape_->transform().localPosition().y, PandaBehaviour::kApeHiddenY, 1e-3f) << "cheered twice";
  EXPECT_EQ(heard_.Count("RECORD_POINT"), 1);
  // Thirteen points give twelve ordinary sounds, because the point that broke the record played
  // RECORD_POINT in place of POINT.
  EXPECT_EQ(heard_.Count("POINT"), 12);
  EXPECT_EQ(ScoreManager::HighScore, 13);
  EXPECT_EQ(ScoreManager::highScore->score, 13);

  // The new record is stored with a flushing save, then the coins are saved.
  const int savesBefore = SaveManager::saveTimes;
  manager_->OnGameEnd();
  EXPECT_EQ(SaveManager::saveTimes - savesBefore, 2);
  EXPECT_EQ(OnDisk().highScore, 13);
  EXPECT_EQ(OnDisk().Coins, 13);

  // The flag outlives the run until the game-over screen plays its effect.
  manager_->OnGameStart();
  EXPECT_TRUE(ScoreManager::newHighScore);
  manager_->PlayLoseGameEffect();
  EXPECT_FALSE(ScoreManager::newHighScore);
  EXPECT_EQ(heard_.Count("NO_RECORD"), 0);
  // The first call used up the record flag, so this one takes the path without a record.
  manager_->PlayLoseGameEffect();
  EXPECT_EQ(heard_.Count("NO_RECORD"), 1);
}

TEST_F(ScoreManagerTest, TheRunsEarningsGoToTheSavedCoins) {
  Start({.coins = 100, .highScore = 50});
  const int savesBefore = SaveManager::saveTimes;
  Run(25, 3);
  // The saved balance is 100 + 25 points + 30 picked-up coins = 155.
  EXPECT_EQ(save_->data.Coins, 155);
  EXPECT_EQ(OnDisk().Coins, 155);
  EXPECT_EQ(manager_->TotalCoins, 55);
  EXPECT_FLOAT_EQ(manager_->FloatTotalCoins, 55);
  // The Coins text shows the whole earnings of the run, while coinGameText shows only the coins
  // picked up.
  EXPECT_EQ(manager_->Coins->Text(), "55");
  EXPECT_EQ(manager_->coinGameText->Text(), "30");
  // No record: the coin save is the only one.
  EXPECT_EQ(SaveManager::saveTimes - savesBefore, 1);
  EXPECT_EQ(OnDisk().highScore, 50);
  const auto ends = TraceOf("run_end");
  ASSERT_EQ(ends.size(), 1u);
  for (const char* field : {"\"score\":25", "\"coins\":30", "\"earned\":55", "\"balance\":155"})
    EXPECT_NE(ends[0].find(field), std::string::npos) << field << " in " << ends[0];
}

TEST_F(ScoreManagerTest, ARunWithoutPointsShowsNothingAndEarnsOnlyItsCoins) {
  Start({.coins = 7, .scoreData = 4});
  Run(0, 2);
  EXPECT_TRUE(ScoreManager::score->hidden);
  // A run of 0 adds no difficulty points, so the saved 4 stay as they were.
  EXPECT_EQ(save_->data.scoreData, 4);
  // 7 saved coins plus two pick-ups of 10 make 27.
  EXPECT_EQ(OnDisk().Coins, 27);
  EXPECT_EQ(manager_->Coins->Text(), "20");
  // A new run shows 0 picked-up coins again.
  manager_->OnGameStart();
  EXPECT_EQ(manager_->coinGameText->Text(), "0");
  EXPECT_EQ(manager_->coins, 0);
}

TEST_F(ScoreManagerTest, ASecondEndOfTheSameRunAddsNothing) {
  Start({.coins = 100, .highScore = 50});
  Run(20, 1);
  // The run was already settled, so the balance stays at 100 + 20 + 10 = 130 and no second trace
  // line appears. The next OnGameStart allows settling again, and the following run of 5 brings it
  // to 135.
  manager_->OnGameEnd();
  EXPECT_EQ(OnDisk().Coins, 130);
  EXPECT_EQ(TraceOf("run_end").size(), 1u);
  Run(5);
  EXPECT_EQ(OnDisk().Coins, 135);
}

// The file lags one run behind memory. Ending a run of 20 writes the old 7 and then keeps 20 in
// memory; ending a run of 5 writes that 20. The value is replaced by each run and not summed.
TEST_F(ScoreManagerTest, TheSavedCarriedScoreIsThePreviousRuns) {
  Start({.highScore = 500, .totalScorePoints = 7});
  Run(20);
  EXPECT_EQ(OnDisk().totalScorePoints, 7);
  EXPECT_EQ(ScoreManager::TotalScorePoints, 20);
  Run(5);
  EXPECT_EQ(OnDisk().totalScorePoints, 20);
  EXPECT_EQ(ScoreManager::TotalScorePoints, 5);
}

// Scores below 40 give nothing; from there each band of ten adds 2 points. For 99 that is (9 - 3)
// * 2 = 12 and for 129 it is (12 - 3) * 2 = 18. From 130 on the result stays at 20.
TEST_F(ScoreManagerTest, DifficultyPointsComeInBandsOfTen) {
  struct Band {
    int score;
    int points;
  };
  for (const Band band : {Band{0, 0}, Band{39, 0}, Band{40, 2}, Band{49, 2}, Band{50, 4}, Band{99, 12}, Band{100, 14},
                          Band{129, 18}, Band{130, 20}, Band{1000, 20}})
    EXPECT_EQ(ScoreManager::DifficultyPoints(band.score), band.points) << "score " << band.score;
}

TEST_F(ScoreManagerTest, RunsAddTheirDifficultyPointsToTheSave) {
  Start({.highScore = 1000});
  int expected = 0;
  // The runs add 0, 2 and 18 points, so only the last one reaches the hard limit of 20.
  for (const int runScore : {39, 40, 129}) {
    Run(runScore);
    expected += ScoreManager::DifficultyPoints(runScore);
    EXPECT_EQ(save_->data.scoreData, expected) << "after a run of " << runScore;
  }
  // 20 points in all: the save is in hard mode and the hard balance text is loaded.
  EXPECT_TRUE(save_->data.IsHard);
  EXPECT_TRUE(OnDisk().IsHard);
  EXPECT_EQ(OnDisk().scoreData, 20);
  EXPECT_EQ(json_->_content, engine::Resources::LoadText("Morvo_Balance_B"));
}

// Saved difficulty points, the score of one further run, and whether the save must be hard once
// that run has ended.
struct HardModeCase {
  int savedPoints;
  int runScore;
  bool hard;
};

TEST_F(ScoreManagerTest, HardModeStartsAtTwentyDifficultyPoints) {
  // The sum decides, and 20 itself is enough: 18 + 2 for a run of 45 is hard, 19 + 0 for a run of
  // 39 is not. With 20 already saved, even a run without points makes the switch.
  for (const HardModeCase c : {HardModeCase{0, 130, true}, HardModeCase{18, 45, true}, HardModeCase{19, 39, false},
                               HardModeCase{20, 0, true}, HardModeCase{0, 129, false}}) {
    SCOPED_TRACE("saved " + std::to_string(c.savedPoints) + ", run " + std::to_string(c.runScore));
    // The saved points and the hard flag carry over between runs, so each case needs its own world
    // and data folder.
    Restart();
    Start({.highScore = 1000, .scoreData = c.savedPoints});
    const auto easy = engine::Resources::LoadText("Morvo_Balance_A");
    ASSERT_EQ(json_->_content, easy);
    Run(c.runScore);
    EXPECT_EQ(save_->data.IsHard, c.hard);
    EXPECT_EQ(OnDisk().IsHard, c.hard);
    EXPECT_EQ(json_->_content, engine::Resources::LoadText(c.hard ? "Morvo_Balance_B" : "Morvo_Balance_A"));
  }
}

TEST_F(ScoreManagerTest, TheEndScreensShowTheScoreRightAlignedAndSmaller) {
  Start({.highScore = 300});
  Run(123);
  GameScore& display = *ScoreManager::score;
  // Taken before the end screen shrinks the display, as numberWidth itself changes with the scale.
  const float fullWidth = display.numberWidth;
  manager_->HideScore();
  EXPECT_TRUE(display.hidden);
  manager_->ShowGameOverScore();
  manager_->ShowHighScore();
  EXPECT_FALSE(display.hidden);
  EXPECT_NEAR(display.numberWidth, fullWidth * 0.9f, 1e-4f);
  // The units digit stays at the given position and higher digits go left from it, each by 0.9 of
  // the full width.
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(DigitX(display, k), manager_->gameOverScorePositionX - static_cast<float>(k) * fullWidth * 0.9f, 1e-4f);
  const GameScore& record = *ScoreManager::highScore;
  EXPECT_FALSE(record.hidden);
  EXPECT_NEAR(DigitX(record, 0), manager_->highScorePositionX, 1e-4f);
  EXPECT_NEAR(DigitX(record, 2), manager_->highScorePositionX - 2 * record.numberWidth, 1e-4f);
  EXPECT_FLOAT_EQ(record.numbers[2]->GetFloat("value"), 3);
  manager_->HideHighScore();
  EXPECT_TRUE(record.hidden);

  // The next run draws the score centred at full scale again.
  manager_->OnGameStart();
  EXPECT_FALSE(display.isScaled);
  manager_->OnGamePoint(true);
  EXPECT_NEAR(display.numberWidth, fullWidth, 1e-5f);
  // A single digit is its own centre, so it sits exactly on scorePositionX.
  EXPECT_NEAR(DigitX(display, 0), manager_->scorePositionX, 1e-5f);
  EXPECT_FLOAT_EQ(display.numbers[0]->transform().localScale().x, 1);
}

TEST_F(ScoreManagerTest, EffectsSwitchedOffSilenceScoringButNotTheCount) {
  // A record of 2 is beaten by the third point, so the record sound has to stay silent as well as
  // the point sounds.
  Start({.highScore = 2, .useSounds = false});
  manager_->OnGameStart();
  for (int i = 0; i < 5; ++i) manager_->OnGamePoint(true);
  manager_->OnGameEnd();
  manager_->PlayRecordGameEffect();
  manager_->PlayLoseGameEffect();
  // By this second call the record flag is cleared, which is the state in which NO_RECORD would
  // otherwise be heard.
  manager_->PlayLoseGameEffect();
  EXPECT_EQ(ScoreManager::Score, 5);
  EXPECT_EQ(OnDisk().highScore, 5);
  EXPECT_TRUE(heard_.plays.empty());
}

TEST_F(ScoreManagerTest, AchievementCoinsJoinTheRunsCoinsWithoutSaving) {
  Start({.coins = 40, .highScore = 100});
  Run(6, 1);
  const int savesBefore = SaveManager::saveTimes;
  // The run settled 6 + 10 = 16 coins, so the save holds 56. The 25 then raise the picked-up coins
  // from 10 to 35 and the shown earnings from 16 to 41, while the saved balance stays at 56.
  manager_->AddCoinsAchievement(25);
  EXPECT_EQ(manager_->coins, 35);
  EXPECT_EQ(manager_->coinGameText->Text(), "35");
  EXPECT_EQ(manager_->Coins->Text(), "41");
  EXPECT_EQ(SaveManager::saveTimes, savesBefore);
  EXPECT_EQ(save_->data.Coins, 56);
}

TEST_F(ScoreManagerTest, ARecordFromTheProfileIsKeptOnlyWhenHigher) {
  Start({.highScore = 40, .totalScorePoints = 3});
  save_->data.usePN = true;
  // 30 is below the saved 40, so the 9 carried points are refused together with it. The usePN flag
  // is cleared even though nothing was taken over.
  ScoreManager::ProfileDelegateCB(30, 9, true);
  EXPECT_EQ(ScoreManager::HighScore, 40);
  EXPECT_EQ(ScoreManager::TotalScorePoints, 3);
  EXPECT_FALSE(save_->data.usePN);
  // 70 beats 40, so both values are accepted and written to disk at once.
  ScoreManager::ProfileDelegateCB(70, 9, true);
  EXPECT_EQ(ScoreManager::HighScore, 70);
  EXPECT_EQ(OnDisk().highScore, 70);
  EXPECT_EQ(OnDisk().totalScorePoints, 9);
}

TEST_F(ScoreManagerTest, TheScoreOutlivesTheDisplaysThatHeldIt) {
  Start({.highScore = 100});
  manager_->OnGameStart();
  for (int i = 0; i < 4; ++i) manager_->OnGamePoint(true);
  world_->Destroy(manager_->gameObject());
  // The check comes after a further frame, which gives the destruction time to take effect.
  Frame();
  EXPECT_EQ(ScoreManager::score, nullptr);
  EXPECT_EQ(ScoreManager::Score, 4);
  EXPECT_EQ(ScoreManager::HighScore, 100);
  // The score is static and outlives this fixture, so it is put back to 0 for the tests that
  // follow.
  ScoreManager::Score = 0;
}

}  // namespace
