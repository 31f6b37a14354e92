#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/Gameplay.h"

namespace {

using Names = std::vector<std::string>;

class GameplayScreenTest : public ScreensFixture {};

TEST_F(GameplayScreenTest, PauseStopsTimeAndLeavingItRunsTheCountdownOnRealTimeUntilGo) {
  EnterRunFromMain();
  gameplay->PauseAction();
  gameplay->PauseAction();  // a second tap sees the run paused
  EXPECT_EQ(stackNames(), (Names{"Main", "Gameplay", "IGM"}));
  EXPECT_TRUE(GameBehaviour::sGamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  gui->PopMenu();  // the pause screen's back button
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  EXPECT_FALSE(GameBehaviour::sGamePaused);
  EXPECT_TRUE(gameplay->countdown.Running());
  const double gameTimeAtResume = engine::Time::time();
  RealSeconds(2.5);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // still counting: the run stands still
  EXPECT_EQ(engine::Time::time(), gameTimeAtResume);
  RealSeconds(0.1);
  EXPECT_EQ(engine::Time::timeScale(), 1);  // GO
  EXPECT_FALSE(gameplay->countdown.Running());
  EXPECT_TRUE(gameplay->touchStart);
  EXPECT_TRUE(gameplay->IsInvoking("RemoveGo"));
}

TEST_F(GameplayScreenTest, PausingDuringTheCountdownOrJustAfterGoStartsOverAndCancelsTheHiding) {
  EnterRunFromMain();
  gameplay->PauseAction();
  gui->PopMenu();
  RealSeconds(1.0);
  gameplay->PauseAction();
  EXPECT_FALSE(gameplay->countdown.Running());
  gui->PopMenu();
  RealSeconds(2.5);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // counted from 3 again
  RealSeconds(0.2);
  ASSERT_TRUE(gameplay->IsInvoking("RemoveGo"));
  gameplay->PauseAction();
  EXPECT_FALSE(gameplay->IsInvoking("RemoveGo"));
}

TEST_F(GameplayScreenTest, PauseRequestsAreRefusedWhereTheRunMustNotPause) {
  EnterRunFromMain();
  struct Case {
    const char* name;
    std::function<void(bool)> block;
    bool buttonRefusedToo;  // the button itself checks less than the back key and the app pause
  };
  engine::Drawable* pauseLook = pauseButton->GetComponent<engine::Drawable>();
  const Case cases[] = {
      {"pause button hidden", [&](bool on) { pauseLook->setEnabled(!on); }, false},
      {"continue offer open", [&](bool on) { revivePanel->SetActive(on); }, true},
      {"already paused", [&](bool on) { GameBehaviour::sGamePaused = on; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.block(true);
    gui->OnBackKey();
    gameplay->OnAppPause(true);
    if (c.buttonRefusedToo) gameplay->PauseAction();
    EXPECT_EQ(stackNames(), (Names{"Main", "Gameplay"}));
    c.block(false);
  }
  gameplay->PauseAction();  // nothing left in the way
  EXPECT_EQ(gui->getCurrentState(), "IGM");
}

TEST_F(GameplayScreenTest, TheBackKeyAndTheApplicationPauseBothOpenThePauseScreenOnlyFromTheRun) {
  EnterRunFromMain();
  gui->OnBackKey();
  EXPECT_EQ(gui->getCurrentState(), "IGM");
  gameplay->OnAppPause(true);  // the run is not on top any more
  EXPECT_EQ(stackNames(), (Names{"Main", "Gameplay", "IGM"}));
  gui->OnBackKey();  // the pause screen's back key resumes
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  RealSeconds(3);
  gameplay->OnAppPause(false);  // coming back from the background pauses too
  EXPECT_EQ(gui->getCurrentState(), "IGM");
}

TEST_F(GameplayScreenTest, RetryWaitsForTheTapButAPushAfterAnEarlierRunStartsAtOnce) {
  EnterRunFromMain();
  EXPECT_FALSE(gameplay->hiddenStartScreen);  // the start panel waits
  Frames(3);
  EXPECT_FALSE(gameplay->hiddenStartScreen);
  gameplay->TouchStart();
  Frames(1);
  EXPECT_TRUE(gameplay->hiddenStartScreen);

  bus->OnGameEnd();
  gui->PushMenu("GameOver");
  gui->PopToMenu("Gameplay");  // Toggle clears the tap before Init starts the run
  EXPECT_FALSE(gameplay->hiddenStartScreen);
  Frames(2);
  EXPECT_FALSE(gameplay->hiddenStartScreen);

  gameplay->TouchStart();
  Frames(1);
  bus->OnGameEnd();
  gui->PushMenu("Main");
  gui->PushMenu("Gameplay");  // Init runs first and still sees the earlier tap
  EXPECT_TRUE(gameplay->hiddenStartScreen);
}

TEST(GameplayLoginReminderTest, ArmedOnTheThirdDeathAndEveryTenthFromTen) {
  for (int deaths = 0; deaths <= 41; ++deaths) {
    const bool expected = deaths == 3 || deaths == 10 || deaths == 20 || deaths == 30 || deaths == 40;
    EXPECT_EQ(Gameplay::ArmsLoginReminder(deaths), expected) << deaths;
  }
}

}  // namespace
