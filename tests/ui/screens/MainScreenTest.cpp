/*
 * Checks the main menu's buttons in two layers: the plain rules that turn coins and turns into a
 * shine and an enabled state, and the menu itself under the screen manager. There the buttons stay
 * grey until the in-transition ends, after which play pushes the run unless an interstitial is
 * showing.
 */
#include <gtest/gtest.h>

#include "online/ads/AdsHelper.h"
#include "tests/ui/UiFixture.h"
#include "ui/screens/GachaButtonRules.h"
#include "ui/screens/MainMenu.h"

namespace {

using Names = std::vector<std::string>;

TEST(GachaButtonRulesTest, ShineAndButtonsFollowCoinsAndTurns) {
  struct Case {
    int coins, turns;
    bool shine, buttons;
  };
  // The rows sit at the edges: without turns a single coin gives both, without coins the buttons
  // need two turns, and 1499 coins after one turn enable the buttons but give no shine.
  const Case cases[] = {
      {0, 0, false, false},   {0, 1, false, false},  {0, 2, false, true},   {1, 0, true, true},
      {1499, 1, false, true}, {1500, 3, true, true}, {1500, 0, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GachaButtonRules::ShineActive(c.coins, c.turns), c.shine) << c.coins << "/" << c.turns;
    EXPECT_EQ(GachaButtonRules::ButtonsEnabled(c.coins, c.turns), c.buttons) << c.coins << "/" << c.turns;
  }
}

class MainScreenTest : public UiFixture {
 protected:
  MainScreenTest() {
    engine::GameObject& object = world.CreateObject("Main", guiObject);
    engine::GameObject& play = AddButtonObject(object, "playBtn", {0, 0}, {2, 2});
    playButton = &play.AddComponent<GuiButton>();
    engine::GameObject& gacha = AddButtonObject(object, "GachaBtn", {0, -3});
    gachaButton = &gacha.AddComponent<GuiButton>();
    menu = &object.AddComponent<MainMenu>();
    menu->setEnabled(false);
    menu->_gachap = {gachaButton};
    AddScreen("Gameplay");
    Start();
    Frames(1);
  }
  // The flag is static; left on, it would block play in later tests.
  ~MainScreenTest() override { AdsHelper::isShowingInterstitial = false; }

  MainMenu* menu = nullptr;
  GuiButton* playButton = nullptr;
  GuiButton* gachaButton = nullptr;
};

TEST_F(MainScreenTest, ButtonsAreGreyUntilTheInTransitionEndsThenPlayPushesTheRun) {
  gui->PushMenu("Main");
  EXPECT_TRUE(playButton->inactive);  // wiring "GachaBtn" greys every button
  menu->OnTransitionInFinished();
  EXPECT_FALSE(playButton->inactive);
  EXPECT_TRUE(gachaButton->inactive);                // nothing saved: no coins, no draws
  EXPECT_EQ(stackNames(), (Names{"Main", "Main"}));  // the in-transition end adds the screen again

  AdsHelper::isShowingInterstitial = true;
  menu->PlayAction();
  EXPECT_EQ(gui->getCurrentState(), "Main");
  AdsHelper::isShowingInterstitial = false;
  // The refused tap leaves nothing behind, so the same call works once the flag is cleared.
  menu->PlayAction();
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
}

}  // namespace
