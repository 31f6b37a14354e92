/*
 * Checks the screen stack: which calls a screen gets, and in what order, when it is pushed,
 * covered, uncovered, replaced or popped to. Probe screens write each call into the fixture's log,
 * and TakeLog empties it so that a check sees only what happened since the last one. Two notions
 * of "current" are kept apart: getCurrentState follows the screen really on top, while
 * CurrentMenuStr holds the last key written and can lag behind after a pop. The last test covers
 * the cloud-save flags and needs no screens.
 */
#include <gtest/gtest.h>

#include "game/frame/MainGame.h"
#include "online/ads/AdsHelper.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/CloudSaveCheck.h"

namespace {

using Log = std::vector<std::string>;
using Names = std::vector<std::string>;

class ScreenStackTest : public UiFixture {
 protected:
  ScreenStackTest() {
    for (const char* key : {"Main", "Gameplay", "IGM", "NewRecord", "GameOver", "Settings"}) AddScreen(key);
    Start();
  }
  // The flag is static and outlives the fixture; left set, it would make the pushes of later tests
  // wait.
  ~ScreenStackTest() override { AdsHelper::isShowingInterstitial = false; }
};

TEST_F(ScreenStackTest, PushPopToAndUncoverCallTheScreensInTheirOrders) {
  gui->PushMenu("Main");
  EXPECT_EQ(TakeLog(), (Log{"Main:Init", "Main:Toggle 1"}));
  gui->PushMenu("Settings");
  EXPECT_EQ(TakeLog(), (Log{"Main:Toggle 0", "Settings:Init", "Settings:Toggle 1"}));
  gui->PopMenu();  // uncover: shown, then resumed
  EXPECT_EQ(TakeLog(), (Log{"Settings:Toggle 0", "Main:Toggle 1", "Main:Resume"}));
  EXPECT_EQ(gui->CurrentMenuStr(), "Settings");  // a pop never writes the key

  gui->PushMenu("Gameplay");
  gui->PushMenu("NewRecord");
  gui->PushMenu("GameOver");
  TakeLog();
  // NewRecord gets no call: it was already hidden when GameOver covered it.
  gui->PopToMenu("Gameplay");  // only the top is hidden; the target is shown before its Init
  EXPECT_EQ(TakeLog(), (Log{"GameOver:Toggle 0", "Gameplay:Toggle 1", "Gameplay:Init"}));
  EXPECT_EQ(stackNames(), (Names{"Main", "Gameplay"}));
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  EXPECT_EQ(gui->CurrentMenuStr(), "GameOver");

  gui->PopMenu();
  gui->PopMenu();
  EXPECT_EQ(gui->CurrentMenu(), nullptr);
  EXPECT_EQ(gui->getCurrentState(), "");
  TakeLog();
  gui->PopMenu();  // empty: nothing
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ScreenStackTest, TheScreenOnTopIsNotPushedAgainButALowerOneIs) {
  gui->PushMenu("Main");
  gui->PushMenu("Settings");
  TakeLog();
  gui->PushMenu("Settings");
  EXPECT_TRUE(TakeLog().empty());
  gui->PushMenu("Main");
  // Both Main entries are the same screen object, so one screen can be hidden at the top and later
  // shown again from the bottom.
  EXPECT_EQ(stackNames(), (Names{"Main", "Settings", "Main"}));
  TakeLog();
  gui->PopMenu();
  EXPECT_EQ(TakeLog(), (Log{"Main:Toggle 0", "Settings:Toggle 1", "Settings:Resume"}));
  gui->PopMenu();
  EXPECT_EQ(TakeLog(), (Log{"Settings:Toggle 0", "Main:Toggle 1", "Main:Resume"}));
}

TEST_F(ScreenStackTest, TheMainScreenAddsItselfAtTheEndOfItsInTransition) {
  gui->PushMenu("Main");
  // Adds the screen without PushMenu's test for the one already on top, so each call makes the
  // stack one entry longer.
  gui->ActiveMainMenu(gui->FindMenu("Main"));
  EXPECT_EQ(stackNames(), (Names{"Main", "Main"}));
  gui->PushMenu("Settings");
  gui->PopMenu();
  gui->ActiveMainMenu(gui->FindMenu("Main"));
  EXPECT_EQ(stackNames(), (Names{"Main", "Main", "Main"}));
  // Settings was the last key pushed, so ActiveMainMenu must have written the key itself.
  EXPECT_EQ(gui->CurrentMenuStr(), "Main");
}

TEST_F(ScreenStackTest, SetMenuReplacesTheTopEntry) {
  gui->PushMenu("Main");
  gui->PushMenu("Settings");
  TakeLog();
  gui->SetMenu("IGM");
  // Main, uncovered for a moment between the two, is neither shown nor resumed.
  EXPECT_EQ(TakeLog(), (Log{"Settings:Toggle 0", "IGM:Init", "IGM:Toggle 1"}));
  EXPECT_EQ(stackNames(), (Names{"Main", "IGM"}));
  EXPECT_EQ(gui->CurrentMenuStr(), "IGM");
  gui->SetMenu("Nowhere");
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(GuiManager::isOnlyNumbers("0123456789"));
  // An empty string passes because it holds no character that is not a digit.
  EXPECT_TRUE(GuiManager::isOnlyNumbers(""));
  EXPECT_FALSE(GuiManager::isOnlyNumbers("12a"));
}

TEST_F(ScreenStackTest, AWrongKeyLeavesTheCurrentScreenUp) {
  gui->PushMenu("Main");
  TakeLog();
  gui->PushMenu("Nowhere");
  // The target is looked for before anything is hidden, so a miss leaves the stack, the screen and
  // the key as they were.
  gui->PopToMenu("Settings");  // registered but not on the stack
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(stackNames(), (Names{"Main"}));
  EXPECT_TRUE(gui->FindMenu("Main")->enabled());
  EXPECT_EQ(gui->CurrentMenuStr(), "Main");
}

TEST_F(ScreenStackTest, PushesDuringAnInterstitialWaitForItsEnd) {
  gui->PushMenu("Gameplay");
  TakeLog();
  AdsHelper::isShowingInterstitial = true;
  gui->PushMenu("NewRecord");
  gui->PushMenu("GameOver");
  Frames(3);
  EXPECT_TRUE(TakeLog().empty());  // the run screen stays up meanwhile
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  AdsHelper::isShowingInterstitial = false;
  Frames(1);
  // Both waiting pushes run in one frame and in the order asked, so NewRecord is shown and hidden
  // again at once.
  EXPECT_EQ(TakeLog(), (Log{"Gameplay:Toggle 0", "NewRecord:Init", "NewRecord:Toggle 1", "NewRecord:Toggle 0",
                            "GameOver:Init", "GameOver:Toggle 1"}));
  EXPECT_EQ(stackNames(), (Names{"Gameplay", "NewRecord", "GameOver"}));
}

TEST_F(ScreenStackTest, TheTraceNamesScreensPushedAndPopped) {
  gui->PushMenu("Main");
  gui->PushMenu("Settings");
  gui->PopMenu();
  gui->PushMenu("Gameplay");
  gui->PushMenu("GameOver");
  gui->PopToMenu("Gameplay");
  Names screenLines;
  // Keeps the screen events alone and cuts off what stands before the event name, so the
  // comparison depends on nothing else in the line.
  for (const std::string& line : traceLines)
    if (line.find("\"screen") != std::string::npos) screenLines.push_back(line.substr(line.find("\"event\"")));
  // PopToMenu writes a single line naming its target, with no screen_popped line for the GameOver
  // it removes.
  EXPECT_EQ(screenLines,
            (Names{R"("event":"screen_pushed","screen":"Main"})", R"("event":"screen_pushed","screen":"Settings"})",
                   R"("event":"screen_popped","screen":"Settings","uncovered":"Main"})",
                   R"("event":"screen_pushed","screen":"Gameplay"})", R"("event":"screen_pushed","screen":"GameOver"})",
                   R"("event":"screen_popped_to","screen":"Gameplay"})"}));
}

// A controller with the once-per-launch cloud-save flags.
struct CloudFlags {
  static inline bool canCheckCloud = false;
  static inline bool hasCheckCloud = false;
};

TEST(CloudSaveCheckTest, ArmsOnlyAFreshCheck) {
  struct Case {
    bool can, has, canAfter;
  };
  // The check is armed when none was made yet; a finished one stays unarmed, and an armed one
  // stays armed.
  for (const Case& c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, true}}) {
    // Both flags are written for each case because statics keep their values from the one before.
    CloudFlags::canCheckCloud = c.can;
    CloudFlags::hasCheckCloud = c.has;
    ArmCloudSaveCheck<CloudFlags>();
    EXPECT_EQ(CloudFlags::canCheckCloud, c.canAfter) << c.can << c.has;
    EXPECT_EQ(CloudFlags::hasCheckCloud, c.has);
  }
}

}  // namespace
