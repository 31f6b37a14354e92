/*
 * Checks text fitting, font scaling, splitting, remaining time and the reaction to a change of
 * connection. The first four groups depend on their arguments alone. The connectivity tests also
 * use the static Utils::hasInternetConnection and a GuiManager in the scene, so they set the flag
 * at the start and put it back to false at the end.
 */
#include "game/frame/Utils.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/frame/MainGame.h"
#include "game/frame/catchUtil.h"
#include "ui/framework/GuiManager.h"

namespace {

TEST(UtilsTest, FitLongStrAndFitFirstName) {
  struct Case {
    const char* name;
    int max;
    const char* fitted;
  };
  // A text over the limit is cut to the limit less three characters and gets three dots: 11
  // characters with a limit of 10 become 7 plus "...".
  const Case longCases[] = {
      {"abcdefghijk", 10, "abcdefg..."},  // 11 characters
      {"abcdefghij", 10, "abcdefghij"},   // exactly 10 stay
      {"", 10, ""},
      {"ñandúñandúñ", 10, "ñandúña..."},  // characters, not bytes
  };
  for (const Case& c : longCases) EXPECT_EQ(Utils::FitLongStr(c.name, c.max), c.fitted) << c.name;
  // The name is cut at its first blank and the first word is then fitted: "Abcdefghijklmnop" has
  // 16 characters and becomes 7 plus dots. Without a blank nothing is shortened, not even 20
  // characters, and a blank at the very start does not count as the end of a word.
  const std::pair<const char*, const char*> firstNames[] = {
      {"Supercalifragilistic", "Supercalifragilistic"},  // one word stays whole
      {" leading blank", " leading blank"},
      {"Abcdefghijklmnop Smith", "Abcdefg..."},
      {"Ann Lee", "Ann"},
  };
  for (const auto& [name, fitted] : firstNames) EXPECT_EQ(Utils::FitFirstName(name), fitted) << name;
}

TEST(UtilsTest, FontScaleFollowsTheScreenHeight) {
  // The results follow size * height / 2560: 64 * 1280 / 2560 is 32, and 64 * 1920 / 2560 is 48.
  EXPECT_EQ(Utils::GetFontScale(64, 1280), 32);
  EXPECT_EQ(Utils::GetFontScale(64, 1920), 48);
  EXPECT_EQ(Utils::GetFontScale(64, 2560), 64);
  EXPECT_EQ(Utils::GetFontScale(5, 1280), 2);  // 2.5 rounds to the even neighbour
}

TEST(UtilsTest, SplitTakesWholePiecesOnly) {
  const std::string s45(45, 'x'), s80 = std::string(40, 'a') + std::string(40, 'b');
  // Of 45 characters the last 5 are dropped, as they do not fill a piece. Two full pieces are
  // joined by a line break with none after the last, and a text shorter than one piece gives an
  // empty result.
  EXPECT_EQ(common::catchUtil::Split(s45, 40), std::string(40, 'x'));
  EXPECT_EQ(common::catchUtil::Split(s80, 40), std::string(40, 'a') + "\n" + std::string(40, 'b'));
  EXPECT_EQ(common::catchUtil::Split("short", 40), "");
}

TEST(UtilsTest, RemainingTimeNamesTheLargestUnit) {
  using namespace std::chrono;
  // The current time is passed in, so the results do not depend on the clock.
  const auto now = system_clock::time_point{} + hours(1000);
  // The rest below the named unit is dropped: 50 hours are 2 days and 2 hours, 190 minutes are 3
  // hours and 10 minutes.
  EXPECT_EQ(Utils::GetRemainingTime(now + hours(50), now), "2 Days");
  EXPECT_EQ(Utils::GetRemainingTime(now + minutes(190), now), "3 Hours");
  EXPECT_EQ(Utils::GetRemainingTime(now + seconds(125), now), "2 Minutes");
  EXPECT_EQ(Utils::GetRemainingTime(now + seconds(7), now), "7 Seconds");
}

// A screen that remembers what the connectivity routine told it.
class ProbeScreen : public MenuBase {
 public:
  std::vector<bool> told;
  void OnInternetChanged(bool connected) override { told.push_back(connected); }
};

TEST(UtilsTest, ConnectivityChangeTellsTheScreenHalfASecondLater) {
  engine::Time::Reset();
  Utils::hasInternetConnection = false;
  engine::World world;
  // MainGame has to be in place but is switched off. That does not hold up the delayed routine,
  // since the screen is still told below.
  world.CreateObject("MainGame").AddComponent<MainGame>().setEnabled(false);
  engine::GameObject& gui = world.CreateObject("GuiManager");
  GuiManager& manager = gui.AddComponent<GuiManager>();
  ProbeScreen& screen = world.CreateObject("Main", &gui).AddComponent<ProbeScreen>();
  manager.PushMenu("Main");

  Utils::ConnectivityDelegateCB(0);  // already false: nothing starts
  EXPECT_EQ(world.routines().runningCount(), 0);
  // The flag changes within this call, while the screen is told later by the one routine that is
  // now running.
  Utils::ConnectivityDelegateCB(1);
  EXPECT_TRUE(Utils::HasInternetConnection());
  EXPECT_EQ(world.routines().runningCount(), 1);
  // 14 frames of 1/30 s make about 0.47 s, just short of the delay; three more make about 0.57 s.
  // The gap keeps the test from depending on the exact frame in which the summed steps reach 0.5.
  for (int frame = 0; frame < 14; ++frame) world.Step(1.0f / 30);
  EXPECT_TRUE(screen.told.empty());
  for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 30);
  EXPECT_EQ(screen.told, std::vector<bool>{true});
  Utils::hasInternetConnection = false;
}

TEST(UtilsTest, NoInternetQueuesThePopupEveryTime) {
  engine::World world;
  GuiManager& manager = world.CreateObject("GuiManager").AddComponent<GuiManager>();
  Utils::hasInternetConnection = false;
  EXPECT_FALSE(Utils::CheckInternetPresent());
  // The same request again is neither merged nor dropped, so two pop-ups are waiting.
  EXPECT_FALSE(Utils::CheckInternetPresent());
  ASSERT_EQ(manager.pendingPopups.size(), 2u);
  const Popup& p = manager.pendingPopups.front();
  EXPECT_EQ(p.type, Popup::CONFIRM);
  EXPECT_EQ(p.title, "No Internet");
  EXPECT_EQ(p.okText, "Ok");
  EXPECT_TRUE(p.cancelText.empty());  // a plain confirmation drops its cancel button
  p.okAction();                       // closes the pop-up; without one in the scene both requests wait
  EXPECT_EQ(manager.pendingPopups.size(), 2u);
  Utils::hasInternetConnection = true;
  // With a connection the check answers true and queues nothing, so the count stays at 2.
  EXPECT_TRUE(Utils::CheckInternetPresent());
  EXPECT_EQ(manager.pendingPopups.size(), 2u);
  Utils::hasInternetConnection = false;
}

}  // namespace
