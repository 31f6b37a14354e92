/*
 * Feeds balance texts to a JsonManager and checks which of the global balance values change. The
 * tests built on the fixture either parse a text straight into _itemData and call UpdateData, or
 * write files to a temporary resources folder and call SetJson. The values are static members of
 * Config and JsonManager, shared by the whole process, so a BalanceSnapshot is captured before a
 * text is loaded and restored at the end. The last two tests point the assets folder at
 * MORVO_ASSETS_DIR and read the texts stored there.
 */
#include "game/config/JsonManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/config/BalanceTable.h"
#include "game/config/Config.h"

namespace {

// Balance texts written to a temporary assets folder; every test puts the values back.
class JsonManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = BalanceSnapshot::Capture();
    // One folder a test: tests may run side by side in separate processes.
    assets_ = std::filesystem::path(testing::TempDir()) /
              ("balance-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder name is the same on the next run, so files left by an earlier one are removed
    // first. A leftover Morvo_Balance_B.json would let the first SetJson call find both texts.
    std::filesystem::remove_all(assets_);
    std::filesystem::create_directories(assets_ / "resources");
    // Read before the next line replaces it, because TearDown hands it back to the process-wide
    // setting.
    previousAssets_ = engine::Paths::assetsDir();
    engine::Paths::SetAssetsDir(assets_);
    manager_ = &world_.CreateObject("JsonManager").AddComponent<JsonManager>();
  }
  void TearDown() override {
    saved_.Restore();
    engine::Paths::SetAssetsDir(previousAssets_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the caller's next SetJson.
  void Write(const char* name, const std::string& text) { std::ofstream(assets_ / "resources" / name) << text; }
  // Skips the file step: the text goes into the manager's _itemData and UpdateData copies from
  // there. ASSERT_TRUE returns from this helper only, so after a parse failure the calling test
  // still runs its checks, on values that were not copied.
  void LoadText(const std::string& text) {
    ASSERT_TRUE(engine::ParseJson(text, manager_->_itemData));
    manager_->UpdateData();
  }

  // The argument is pasted in without quotes, so the caller chooses the JSON token itself: "-6" is
  // an integer, "-6.5" a fraction. Some entries are odd on purpose: the rocket row starts with a
  // word, the last coin value is a quoted number and "Unused" is an additional row.
  static std::string Full(const std::string& lavaVelocity = "-6") {
    return R"({"Groups": [[1,2,3],[4,5,6],[7,8,9],[10,11,12],[13,14,15],[16,17,18],[19,20,21],[22,23,24],[25,26,27]],
      "General_Values": [40, 200, 7, 6, 3, 20, 90],
      "Exotic_Seeking": [41, -1.5, -16.0, 2.0, 1.9, 1.8, 5, 6, 7],
      "Exotic_Zig_Zag": [81, -2.0, 1.1, 1.0, 0.9, 11, 12, 13],
      "Exotic_Diagonal": [111, -3.0, 0.7, 0.6, 0.5, 21, 31, 41, 11, 12, 13],
      "Exotic_Lava": [141, )" +
           lavaVelocity + R"(, 31, 41, 51, 14, 15, 16, 8.0, 7.5, 7.0],
      "Powerup_Invincibility": [2, 999, 11, 12, 13],
      "Powerup_Rocket": ["not a number", 21, 22, 23],
      "Powerup_Miniature": [0, 31, 32, 33],
      "Powerup_Clear90": [0, 41, 42, 43],
      "Powerup_Coins": [0, 51, 52, "53"],
      "Unused": [1]})";
  }

  BalanceSnapshot saved_;
  std::filesystem::path assets_, previousAssets_;
  engine::World world_;
  JsonManager* manager_ = nullptr;
};

TEST_F(JsonManagerTest, EveryValueIsCopiedToItsPlace) {
  LoadText(Full());
  EXPECT_EQ(Config::EASY_FIRST_GROUP[0], 1);
  // Groups holds nine rows of three numbers. HARD_GROUP_3 takes the ninth row, [25,26,27], so its
  // element 2 is 27.
  EXPECT_EQ(Config::HARD_GROUP_3[2], 27);
  EXPECT_EQ(Config::NUM_EASY_WAVES, 40);
  EXPECT_EQ(Config::EXOTIC_PHASE_CHANCE, 90);
  EXPECT_FLOAT_EQ(Config::EXOTIC_SEEKING_ROCK_FAST_VELOCITY, -16.0f);
  EXPECT_EQ(Config::EXOTIC_ZIG_ZAG_HARD_NUMBER_ROCKS, 13);
  EXPECT_EQ(Config::EXOTIC_DIAGONAL_HARD_POINTS_AWARDED, 13);
  EXPECT_FLOAT_EQ(Config::EXOTIC_LAVA_VELOCITY, -6.0f);
  EXPECT_FLOAT_EQ(Config::EXOTIC_LAVA_HARD_HOLE_DISTANCE, 7.0f);
  EXPECT_EQ(Config::POWER_UP_INVINCIBILITY_1_HITS, 2);
  EXPECT_EQ(JsonManager::PowerUpInvencibilityProbabilityHard, 13);
  EXPECT_EQ(JsonManager::PowerupRocketProbabilityEasy, 21);  // element 0 is never read
  EXPECT_EQ(JsonManager::PowerUpCoinProbabilityHard, 53);   // "53" is read as 53
}

TEST_F(JsonManagerTest, TheCopyStopsAtTheFirstValueThatDoesNotConvert) {
  // Both values come after the lava velocity in copying order, so they have to keep whatever they
  // held before the load.
  const int rocketsBefore = JsonManager::PowerupRocketProbabilityEasy;
  const int lavaRocksBefore = Config::EXOTIC_LAVA_EASY_NUMBER_ROCKS;
  // The velocity is stored as a float but taken only as a whole number: "-6" converts in the test
  // above, "-6.5" does not and ends the copy.
  LoadText(Full("-6.5"));
  EXPECT_EQ(Config::WAVES_FOR_INITIAL_EXOTIC_PHASE_LAVA, 141);  // before the bad value: copied
  EXPECT_FLOAT_EQ(Config::EXOTIC_LAVA_VELOCITY, -5.0f);          // the bad value itself keeps its default
  EXPECT_EQ(Config::EXOTIC_LAVA_EASY_NUMBER_ROCKS, lavaRocksBefore);
  EXPECT_EQ(JsonManager::PowerupRocketProbabilityEasy, rocketsBefore);
}

// The copy ends inside "Groups" in these texts, so neither the ninth row nor "General_Values" is
// reached. The first text runs out of rows, the other two hold a number that does not convert.
TEST_F(JsonManagerTest, MissingRowsAndBadIntegersStopTheCopy) {
  struct Case {
    const char* text;
    int easyWavesAfter;  // a "General_Values" value, after "Groups"
    int lastGroupAfter;
  };
  const int easyBefore = Config::NUM_EASY_WAVES;
  const int lastBefore = Config::HARD_GROUP_3[0];
  const Case cases[] = {
      // Eight rows: rows 0-7 are copied, the rest stays.
      {R"({"Groups": [[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1],[1,1,1]],
           "General_Values": [40, 200, 7, 6, 3, 20, 90]})",
       easyBefore, lastBefore},
      // 40000 does not fit in 16 bits; 12.0 has a fractional form.
      {R"({"Groups": [[40000,1,1]], "General_Values": [40]})", easyBefore, lastBefore},
      {R"({"Groups": [[12.0,1,1]]})", easyBefore, lastBefore},
  };
  // Nothing is reset between the cases. The two later texts fail on their very first number, so
  // the 1 that the first text put into HARD_GROUP_2, the eighth row, is still there after the
  // loop.
  for (const Case& c : cases) {
    LoadText(c.text);
    EXPECT_EQ(Config::NUM_EASY_WAVES, c.easyWavesAfter) << c.text;
    EXPECT_EQ(Config::HARD_GROUP_3[0], c.lastGroupAfter) << c.text;
  }
  EXPECT_EQ(Config::HARD_GROUP_2[2], 1);  // the eight-row text did copy its rows
}

TEST_F(JsonManagerTest, SetJsonNeedsBothTextsAndOtherwiseKeepsThePreviousOne) {
  // Only A: nothing is chosen at the first load, the defaults stay.
  Write("Morvo_Balance_A.json", Full());
  manager_->SetJson();
  EXPECT_FALSE(manager_->_content.has_value());
  // 50 is the default, so this check also depends on the tests that ran before in this process
  // having restored their snapshots.
  EXPECT_EQ(Config::NUM_EASY_WAVES, 50);
  // Both: A (the save is not in hard mode).
  Write("Morvo_Balance_B.json", R"({"General_Values": [33]})");
  // Text B would give 33, so the 40 below shows that A was chosen and not merely the text written
  // last.
  manager_->SetJson();
  EXPECT_EQ(Config::NUM_EASY_WAVES, 40);
  // B missing again: the previous text is parsed again.
  std::filesystem::remove(assets_ / "resources" / "Morvo_Balance_B.json");
  // A marker value: the 40 expected afterwards can then come only from a fresh copy and not from
  // the load before.
  Config::NUM_EASY_WAVES = 1;
  manager_->SetJson();
  EXPECT_EQ(Config::NUM_EASY_WAVES, 40);
}

TEST(BalanceTextsTest, TheShippedTextsCarryAll89Values) {
  const BalanceSnapshot saved = BalanceSnapshot::Capture();
  const auto previous = engine::Paths::assetsDir();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  for (const char* name : {"Morvo_Balance_A", "Morvo_Balance_B"}) {
    engine::World world;
    JsonManager& m = world.CreateObject("JsonManager").AddComponent<JsonManager>();
    // Loaded by name, past SetJson, because SetJson would pick just one of the two texts.
    m._content = engine::Resources::LoadText(name);
    ASSERT_TRUE(m._content) << name;
    ASSERT_TRUE(engine::ParseJson(*m._content, m._itemData)) << name;
    // Poison every value; a complete text overwrites all of them.
    for (const BalanceSlot& slot : BalanceSlots()) {
      // A target holds either an int* or a float*. get_if returns a pointer to that stored
      // pointer, or null for the other type, hence the double dereference; get returns the stored
      // pointer itself.
      if (auto* i = std::get_if<int*>(&slot.target)) **i = -12345;
      else *std::get<float*>(slot.target) = -12345.0f;
    }
    m.UpdateData();
    // A value still at -12345 was not reached by the copy, and the message names its member. The
    // number is exact in a float, so a plain comparison is enough for both types.
    for (const BalanceSlot& slot : BalanceSlots()) {
      if (auto* i = std::get_if<int*>(&slot.target)) EXPECT_NE(**i, -12345) << name << " " << slot.member;
      else EXPECT_NE(*std::get<float*>(slot.target), -12345.0f) << name << " " << slot.member;
    }
  }
  // Without this the values of the second text would stay in the statics for the tests that run
  // later.
  saved.Restore();
  engine::Paths::SetAssetsDir(previous);
}

TEST(BalanceTextsTest, TextADoesNotChangeTheDefaults) {
  const BalanceSnapshot defaults = BalanceSnapshot::Capture();
  const auto previous = engine::Paths::assetsDir();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  engine::World world;
  JsonManager& m = world.CreateObject("JsonManager").AddComponent<JsonManager>();
  m._content = engine::Resources::LoadText("Morvo_Balance_A");
  ASSERT_TRUE(engine::ParseJson(*m._content, m._itemData));
  m.UpdateData();
  EXPECT_EQ(Config::NUM_MEDIUM_WAVES, 280);
  EXPECT_FLOAT_EQ(Config::EXOTIC_SEEKING_EASY_INTERVAL, 2.3f);
  // The band probabilities give the default weights.
  EXPECT_EQ(JsonManager::PowerUpInvencibilityProbabilityMedium, Config::POWER_UP_INVINCIBILITY_1_WEIGHT);
  EXPECT_EQ(JsonManager::PowerupMiniatureProbabilityHard, Config::POWER_UP_MINIATURE_WEIGHT);
  EXPECT_EQ(JsonManager::PowerUpCoinProbabilityEasy, Config::POWER_UP_COIN_WEIGHT);
  defaults.Restore();
  engine::Paths::SetAssetsDir(previous);
}

}  // namespace
