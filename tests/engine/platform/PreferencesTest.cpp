/*
 * Checks that preferences keep their values and kinds on disk. Both the data directory and the
 * loaded values are static, so SetUp points to a directory of the test's own and then reloads, in
 * that order, to drop what the previous test left. Tests reload after writing so that they read
 * the file and not memory.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run left. The directory isn't created again here.
    std::filesystem::remove_all(dir_);
    Paths::SetDataDir(dir_);
    Preferences::Reload();
  }
  std::filesystem::path dir_;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadWithTheirKinds) {
  Preferences::SetString("giftDateNew", "2026-12-26 \"quoted\"");
  Preferences::SetInt("ms", 123456);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("giftDateNew"), "2026-12-26 \"quoted\"");
  EXPECT_EQ(Preferences::GetInt("ms"), 123456);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  // Asking for another kind than the stored one gives the fallback, as a missing key does.
  EXPECT_EQ(Preferences::GetInt("giftDateNew", -1), -1);
  EXPECT_EQ(Preferences::GetString("missing", "none"), "none");
}

TEST_F(PreferencesTest, HasAndDelete) {
  EXPECT_FALSE(Preferences::HasKey("privacyAccepted"));
  Preferences::SetInt("privacyAccepted", 1);
  EXPECT_TRUE(Preferences::HasKey("privacyAccepted"));
  Preferences::DeleteKey("privacyAccepted");
  // Shows that the deletion reached the file as well as memory.
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("privacyAccepted"));
  Preferences::SetInt("a", 1);
  Preferences::DeleteAll();
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndPreferencesStartEmpty) {
  // An ofstream doesn't create missing directories.
  std::filesystem::create_directories(dir_);
  { std::ofstream(dir_ / "preferences.json") << "{\"ms\": {\"type\": \"int\", \"value\": 5"; }
  auto previous = Log::SetSink(nullptr);
  // No reload follows the writing of the damaged file, so this first read is what must load it,
  // move it aside and fall back to 7.
  EXPECT_EQ(Preferences::GetInt("ms", 7), 7);
  Log::SetSink(previous);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "preferences.json.bad-1"));
  Preferences::SetInt("ms", 9);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("ms"), 9);
}

}  // namespace
}  // namespace engine
