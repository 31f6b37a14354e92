/*
 * Builds the run's screens object by object, so that tests can reach the pause button and the
 * revive panel directly, and moves them through real time. Pause, run-end and record flags are
 * static; the constructor and the destructor both set them to idle so that no test inherits
 * another's run.
 */
#include "tests/ui/screens/ScreensFixture.h"

#include "engine/core/Time.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/score/ScoreManager.h"
#include "online/ads/AdsHelper.h"
#include "ui/screens/GameOver.h"
#include "ui/screens/Gameplay.h"
#include "ui/screens/IGM.h"
#include "ui/screens/NewRecord.h"
#include "ui/screens/ScreenComponents.h"

namespace {

template <class Screen>
Screen& AddRealScreen(engine::World& world, engine::GameObject& gui, const char* name) {
  Screen& screen = world.CreateObject(name, &gui).AddComponent<Screen>();
  // A real screen is left disabled here and comes up when a test pushes it.
  screen.setEnabled(false);
  return screen;
}

}  // namespace

ScreensFixture::ScreensFixture() {
  RegisterScreenComponents();
  GameBehaviour::sGamePaused = false;
  GameBehaviour::sGameEnded = true;
  ScoreManager::newHighScore = false;
  bus = &world.CreateObject("GameEventsManager").AddComponent<GameEventsManager>();
  AddScreen("Main");
  gameplay = &AddRealScreen<Gameplay>(world, *guiObject, "Gameplay");
  pauseButton = &AddButtonObject(gameplay->gameObject(), "pauseBtn", {2, 4});
  pauseButton->AddComponent<GuiButton>();
  gameplay->pauseBtn = pauseButton;
  revivePanel = &world.CreateObject("revive");
  revivePanel->SetActive(false);
  gameplay->revive = revivePanel;
  // The frame counts in the end-of-run tests are worked out from this value: 44 frames fall short
  // of it, 46 pass it.
  gameplay->delayAfterDeath = 1.5f;
  igm = &AddRealScreen<IGM>(world, *guiObject, "IGM");
  AddButtonObject(igm->gameObject(), "backBtn", {0, -2}).AddComponent<GuiButton>();
  newRecord = &AddRealScreen<NewRecord>(world, *guiObject, "NewRecord");
  gameOver = &AddRealScreen<GameOver>(world, *guiObject, "GameOver");
  AddScreen("Settings");
  Start();
  Frames(1);
}

ScreensFixture::~ScreensFixture() {
  GameBehaviour::sGamePaused = false;
  GameBehaviour::sGameEnded = true;
  ScoreManager::newHighScore = false;
  AdsHelper::isShowingInterstitial = false;
}

// Measures unscaled time because scaled time stands still during a pause and the loop would never
// end. The small margin keeps rounding from adding a frame: 2.5 s is 75 frames.
void ScreensFixture::RealSeconds(double seconds) {
  const double end = engine::Time::unscaledTime() + seconds;
  while (engine::Time::unscaledTime() < end - 1e-9) Frames(1);
}

void ScreensFixture::EnterRunFromMain() {
  gui->PushMenu("Main");
  gui->PushMenu("Gameplay");
  // Reports the end of the in-transition by hand, so a test begins with the run already entered.
  gameplay->OnTransitionInFinished();
}
