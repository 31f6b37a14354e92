/*
 * Instantiates the five screen templates under the screen manager and checks that their buttons,
 * references and transition listeners come out connected. A second test then walks from the main
 * screen into a run and through the pause. It steps frames until the transitions end by themselves
 * instead of calling their end handlers, so it also covers the link from animator to screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/score/GameText.h"
#include "game/score/ScoreComponents.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/GuiTransitionAnimator.h"
#include "ui/screens/GameOver.h"
#include "ui/screens/Gameplay.h"
#include "ui/screens/IGM.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/NewRecord.h"
#include "ui/screens/ScreenComponents.h"

namespace {

using Names = std::vector<std::string>;

// The five screen templates placed under the screen manager, as the game scene has them.
class ScreenTemplatesTest : public UiFixture {
 protected:
  ScreenTemplatesTest() {
    // Both sets of components are registered before the templates that use them are instantiated.
    RegisterScoreComponents();
    RegisterScreenComponents();
    GameBehaviour::sGamePaused = false;
    world.CreateObject("GameEventsManager").AddComponent<GameEventsManager>();
    for (const char* name : {"Screen_Main", "Screen_Gameplay", "Screen_IGM", "Screen_NewRecord", "Screen_GameOver"})
      EXPECT_NE(engine::SceneLoader::Instantiate(world, name, {}, {}, guiObject), nullptr) << name;
    // A missing template is reported with EXPECT_NE above because googletest's ASSERT_* macros
    // return from the function and cannot be used in a constructor.
    Start();
    Frames(1);
  }

  // Looks a screen up by its manager key, which is "Main" and not the template name "Screen_Main",
  // and checks its type with a dynamic_cast. A wrong key and a wrong type therefore fail on
  // different lines.
  template <class Screen>
  Screen& ScreenOf(const char* key) {
    MenuBase* menu = gui->FindMenu(key);
    EXPECT_NE(menu, nullptr) << key;
    auto* screen = dynamic_cast<Screen*>(menu);
    EXPECT_NE(screen, nullptr) << key;
    return *screen;
  }
  // Keeps the order of the screen's button list, so the comparisons in the tests check order as
  // well as presence.
  static Names ButtonNames(const MenuBase& screen) {
    Names names;
    for (const GuiButton* button : screen.buttons) names.push_back(button->gameObject().name());
    return names;
  }
};

TEST_F(ScreenTemplatesTest, EveryScreenIsRegisteredWithItsButtonsAndItsTransition) {
  EXPECT_EQ(ButtonNames(ScreenOf<MainMenu>("Main")), (Names{"playBtn", "shopBtn", "leaderboardBtn", "settingsBtn"}));
  Gameplay& gameplay = ScreenOf<Gameplay>("Gameplay");
  EXPECT_EQ(ButtonNames(gameplay), (Names{"pauseBtn", "startBtn"}));
  EXPECT_NE(gameplay.pauseBtn, nullptr);
  EXPECT_NE(gameplay.startScreen, nullptr);
  EXPECT_NE(gameplay.startTapButton, nullptr);
  EXPECT_EQ(ButtonNames(ScreenOf<IGM>("IGM")), (Names{"backBtn"}));
  GameOver& gameOver = ScreenOf<GameOver>("GameOver");
  EXPECT_EQ(ButtonNames(gameOver), (Names{"retryBtn", "shopBtn", "leaderboardBtn", "shareBtn", "settingsBtn"}));
  // This reference crosses from one template to another, so it must lead to the very NewRecord
  // instance placed in this world.
  EXPECT_EQ(gameOver._record, &ScreenOf<NewRecord>("NewRecord"));
  EXPECT_NE(gameOver.TipText, nullptr);
  EXPECT_NE(gameOver._newCoins, nullptr);
  for (const char* key : {"Main", "Gameplay", "IGM", "NewRecord", "GameOver"}) {
    MenuBase* screen = gui->FindMenu(key);
    ASSERT_NE(screen, nullptr) << key;
    EXPECT_NE(screen->anim, nullptr) << key;
    // The animator sits on the screen's container and must point back to its own screen, or the
    // end of a transition would reach the wrong screen or none.
    auto* listener = screen->container->GetComponent<GuiTransitionAnimator>();
    ASSERT_NE(listener, nullptr) << key;
    EXPECT_EQ(listener->menuListener, screen) << key;
  }
}

TEST_F(ScreenTemplatesTest, FromTheMainScreenToARunAndBackThroughThePauseWithRealTransitions) {
  gui->PushMenu("Main");
  Frames(20);  // the in-transition ends and adds "Main" once more
  EXPECT_EQ(stackNames(), (Names{"Main", "Main"}));
  ScreenOf<MainMenu>("Main").PlayAction();
  Frames(20);
  Gameplay& gameplay = ScreenOf<Gameplay>("Gameplay");
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  EXPECT_FALSE(gameplay.hiddenStartScreen);
  gameplay.startTapButton->Tap();
  // The tap is only noted when it happens; the start panel goes in the next frame.
  Frames(1);
  EXPECT_TRUE(gameplay.hiddenStartScreen);
  gameplay.PauseAction();
  Frames(20);  // the pause screen slides in on real time while the game stands still
  EXPECT_EQ(gui->getCurrentState(), "IGM");
  gui->OnBackKey();
  // 100 frames are 3.33 s of real time, enough for the pause screen to leave and for the 2.55 s
  // countdown to bring the time scale back to 1.
  Frames(100);
  EXPECT_EQ(gui->getCurrentState(), "Gameplay");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The flag is static, so it is cleared for the tests that follow.
  GameBehaviour::sGamePaused = false;
}

}  // namespace
