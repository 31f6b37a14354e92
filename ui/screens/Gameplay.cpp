/*
 * Runs the in-run screen through the event bus and two coroutines. Init raises the game start,
 * which comes back as OnGameStart and leads through BeforeStart to StartGame; its coroutine then
 * waits for touchStart before it starts the rocks. A pause goes out on the bus and returns as
 * OnGamePause, and Resume takes the same route to OnGameResume, which starts the countdown that
 * OnFrame advances until ResumeGameplay restores time. OnGameEnd starts the second coroutine,
 * which opens the next screen. The start panel, the countdown and the error panel share touchStart
 * and hiddenStartScreen, so the order in which these are set matters.
 */
#include "ui/screens/Gameplay.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/hero/CharacterManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/powerups/TriggerPowerUpBtn.h"
#include "game/score/GameScore.h"
#include "game/score/ScoreManager.h"
#include "game/waves/RocksController.h"
#include "progression/save/SaveManager.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/TransitionFlag.h"
#include "ui/framework/TutorialOverlay.h"
#include "ui/popups/LoadingPopUp.h"
#include "ui/popups/PopUp.h"
#include "ui/screens/GameOver.h"

namespace {

using Id = SoundId;

void PlaySound(Id id) {
  if (SoundManager::Instance) SoundManager::Instance->Play(id);
}

// The object itself stays active; only its picture and its hit area are switched. CanPause relies
// on this when it reads the pause button's drawable.
void SwitchRendererAndCollider(engine::GameObject* object, bool on) {
  if (!object) return;
  if (auto* drawable = object->GetComponent<engine::Drawable>()) drawable->setEnabled(on);
  if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->setEnabled(on);
}

}  // namespace

void Gameplay::OnCreate() {
  MenuBase::OnCreate();
  Instance = this;
  // The start panel's pictures sit a level below the screen's own children: hidden with a hidden screen.
  if (!enabled()) ToggleInfoScreen(false);
}

void Gameplay::OnFirstFrame() {
  MenuBase::OnFirstFrame();
  if (countDownController) countDownController->Scale(2);
}

void Gameplay::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void Gameplay::Init() {
  // This screen listens to the same bus, so the call comes back to OnGameStart below.
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGameStart();
  if (panda) panda->ToggleCostume(true);
}

void Gameplay::OnGameStart() {
  if (CharacterManager::Instance) CharacterManager::Instance->SetSavedCharacter();
  if (panda) panda->SetCurrentCostume();
  BeforeStart();
}

void Gameplay::BeforeStart() {
  if (GiftByAddPopUp) GiftByAddPopUp->Toggle(true);
  StartGame();
}

void Gameplay::ShowAd() {
  // The rewarded video needs the online back end, which is not there yet.
  AdErrorAction();
}

void Gameplay::AdErrorAction() {
  LoadingPopUp* loading = LoadingPopUp::Instance;
  // Without the pop-up there is no close button to wait for, so the run goes on at once.
  if (!loading) {
    AfterError();
    return;
  }
  loading->ShowLoadingPopUp(false);
  loading->ShowErrorPopUp(true);
  // Trying again goes back through ShowAd, while closing leaves the loop through AfterError.
  loading->TryAgainSetAction([this] { ShowAd(); });
  loading->CloseSetAction([this] { AfterError(); });
}

void Gameplay::AfterError() {
  if (LoadingPopUp::Instance) {
    LoadingPopUp::Instance->ShowErrorPopUp(false);
    LoadingPopUp::Instance->ShowLoadingPopUp(false);
  }
  StartGame();
  ResumeGameplay();
  // Counts as the start tap: the waiting ActionPhaseUpdate then hides the panel and the offer and
  // starts the rocks.
  touchStart = true;
}

void Gameplay::StartGame() {
  if (cameraAnimations) cameraAnimations->SetTrigger("rumble");
  // Cleared before the coroutine starts, because ActionPhaseUpdate ends at once if the flag is
  // still true from the previous run.
  hiddenStartScreen = false;
  StartCoroutine(ActionPhaseUpdate(), "ActionPhaseUpdate");
  timeGameStart = engine::Time::time();
  isGameStarted = true;
  if (SoundManager::Instance) {
    SoundManager::Instance->ResumeEffect(Id::DAY_AMBIENT);
    SoundManager::Instance->ResumeEffect(Id::NIGHT_AMBIENT);
  }
}

engine::Routine Gameplay::ActionPhaseUpdate() {
  for (;;) {
    // StartGame can run twice before one tap, from BeforeStart and again from AfterError. If two
    // loops are then waiting, the first to see the tap sets the flag and the other ends here, so
    // the rocks start once.
    if (hiddenStartScreen) co_return;
    if (touchStart) {
      ToggleInfoScreen(false);
      hiddenStartScreen = true;
      if (GiftByAddPopUp) GiftByAddPopUp->Toggle(false);
      if (RocksController::Instance) RocksController::Instance->StartRocks();
    }
    co_await engine::NextFrame{};
  }
}

void Gameplay::Toggle(bool active) {
  MenuBase::Toggle(active);
  if (active) {
    // A tap left over from an earlier showing must not release the rocks.
    touchStart = false;
    if (background) {
      background->SetBool("changeDayTime", true);
      background->SetBool("enterGameplay", true);
    }
    // The panel was already dismissed in this run, so it is put away again when the screen comes
    // back.
    if (hiddenStartScreen) ToggleInfoScreen(false);
  } else {
    if (ScoreManager::Instance) ScoreManager::Instance->HideScore();
  }
}

void Gameplay::OnTransitionInFinished() {
  MenuBase::OnTransitionInFinished();
  if (pandaPeeking) pandaPeeking->setEnabled(false);
  if (ScoreManager::Instance) ScoreManager::Instance->ShowScore();
  // Runs on the first entry only: the background is faded in at one of three fixed points. Index
  // 1, for instance, passes 0.75 as the start.
  if (firstTime) {
    firstTime = false;
    if (background) {
      const float start = dayTimeFixedPoints[engine::Random::Range(0, 3)];
      background->CrossFade("backgroundDayTime", 0.3f, 0, start);
    }
    if (panda) panda->ToggleCostume(true);
  }
  // Every entry shows the panel until the run's tap (a retry too).
  if (!hiddenStartScreen) ToggleInfoScreen(true);
}

// Switches the tap button before checking startScreen, so a missing panel still leaves the button
// in the right state. Only direct children of the panel have their drawables switched.
void Gameplay::ToggleInfoScreen(bool active) {
  if (startTapButton) SwitchRendererAndCollider(&startTapButton->gameObject(), active);
  if (!startScreen) return;
  for (engine::Transform* child : startScreen->gameObject().transform().children())
    if (auto* drawable = child->gameObject().GetComponent<engine::Drawable>()) drawable->setEnabled(active);
  if (active) {
    startScreen->setEnabled(true);
    startScreen->SetInt("start", 1);
    startScreen->CrossFade("InfoScreen", 0.3f, 0, 0);
  } else {
    // The animator stays enabled when hiding, so it can still act on the new value.
    startScreen->SetInt("start", 0);
  }
}

void Gameplay::SetBtnCallBack(GuiButton* btn, const std::string& name) {
  if (name == "pauseBtn") {
    btn->SetAction([this] { PauseAction(); }, false);
  } else if (name == "startBtn") {
    // Kept so that ToggleInfoScreen can switch the button together with the panel.
    startTapButton = btn;
    btn->SetAction([this] { TouchStart(); }, false);
  } else if (name == "triggerPowerUpBtn") {
    btn->SetAction(
        [this] {
          if (panda) panda->ActivateTriggerPowerUp();
        },
        false);
  }
}

// The run may be paused only while the pause button is visible, gameplay is the current screen, no
// tutorial overlay shows and no middleDeath is set. OnGameEnd hides the button's drawable, so a
// finished run is refused by the first check.
bool Gameplay::CanPause() const {
  const engine::Drawable* pauseLook = pauseBtn ? pauseBtn->GetComponent<engine::Drawable>() : nullptr;
  if (!pauseLook || !pauseLook->enabled()) return false;
  if (!GuiManager::Instance || GuiManager::Instance->getCurrentState() != GuiManager::GAMEPLAY) return false;
  if (TutorialOverlay::IsOverlayShowing()) return false;
  return !(RocksController::Instance && RocksController::Instance->middleDeath);
}

void Gameplay::PauseIfAllowed() {
  if (!CanPause()) return;
  PauseAction();
  // Saves even when PauseAction returned early, for example because the revive object was showing.
  if (SaveManager::Instance) SaveManager::Instance->Save(false);
}

// The flag is ignored, so leaving the app and returning to it both go through the same check.
void Gameplay::OnAppPause(bool /*paused*/) { PauseIfAllowed(); }

void Gameplay::OnBackKey() { PauseIfAllowed(); }

void Gameplay::PauseAction() {
  if (GameBehaviour::sGamePaused) return;
  if (revive && revive->activeInHierarchy()) return;
  if (GuiManager::Instance) GuiManager::Instance->PlayButtonEffect(false);
  // Comes back as OnGamePause, which pushes the pause screen.
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGamePause();
}

void Gameplay::OnGamePause() {
  if (GuiManager::Instance) GuiManager::Instance->PushMenu(GuiManager::IGM);
  // A pause can arrive during the countdown or while the last sign still shows. The countdown runs
  // on unscaled time, so stopping the game's time would not hold it; left running, it would resume
  // the game under the pause screen.
  CancelInvoke("RemoveGo");
  countdown.Stop();
  if (countDownController) countDownController->Toggle(false);
  if (GiftByAddPopUp && GiftByAddPopUp->isActiveAndEnabled()) GiftByAddPopUp->setEnabled(false);
}

void Gameplay::Resume() {
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGameResume();
}

// The pause screen has set the time scale to 0, so scaled time would stand still and the countdown
// would never end.
void Gameplay::OnGameResume() { countdown.Start(engine::Time::unscaledTime()); }

void Gameplay::OnFrame() { CountDown(); }

void Gameplay::ShowCountdownValue(int value) {
  if (!countDownController) return;
  countDownController->Score(value);
  countDownController->_Update(0, 0, GameScore::CENTERED);
}

// Called on every frame; Advance answers None unless a step is due, so the sounds are not repeated
// from frame to frame.
void Gameplay::CountDown() {
  switch (countdown.Advance(engine::Time::unscaledTime())) {
    case ResumeCountdown::Step::None:
      return;
    case ResumeCountdown::Step::Three:
      ShowCountdownValue(3);
      if (countDownController) countDownController->Toggle(true);
      PlaySound(Id::COUNTDOWN_NUMBER);
      return;
    case ResumeCountdown::Step::Two:
      ShowCountdownValue(2);
      PlaySound(Id::COUNTDOWN_NUMBER);
      return;
    case ResumeCountdown::Step::One:
      ShowCountdownValue(1);
      PlaySound(Id::COUNTDOWN_NUMBER);
      return;
    case ResumeCountdown::Step::Go:
      if (countDownController) {
        countDownController->Score(-1);
        countDownController->_Update(0, 0, GameScore::RIGHT_ALIGNED);
      }
      Invoke("RemoveGo", ResumeCountdown::kGoShownSeconds);
      PlaySound(Id::COUNTDOWN_GO);
      ResumeGameplay();
      // If the pause came before the start tap, the end of the countdown stands in for it and
      // releases the rocks.
      touchStart = true;
      return;
  }
}

void Gameplay::RemoveGo() {
  if (countDownController) countDownController->Toggle(false);
}

// Both the end of the countdown and AfterError come through here, so each of them removes the
// power-up offer and sets time running again.
void Gameplay::ResumeGameplay() {
  if (engine::GameObject* offer = world().Find(GameEventsManager::kPowerUpOfferPath)) offer->SetActive(false);
  engine::Time::setTimeScale(1);
  if (SoundManager::Instance) {
    SoundManager::Instance->ResumeMusic();
    SoundManager::Instance->ResumeEffects();
  }
}

void Gameplay::OnGameEnd() {
  if (triggerPowerUpBtn) triggerPowerUpBtn->Hide();
  // Besides hiding the button, this makes CanPause refuse during the delay before the next screen.
  SwitchRendererAndCollider(pauseBtn, false);
  ToggleInfoScreen(false);
  if (cameraAnimations) cameraAnimations->SetTrigger("death");
  isGameStarted = false;
  // Set before GameEndUpdate starts, since the coroutine measures its delay from this value.
  timeGameEnd = engine::Time::time();
  if (SoundManager::Instance) SoundManager::Instance->StopMusic();
  LoginReminderOn();
  StartCoroutine(GameEndUpdate(), "GameEndUpdate");
  if (SoundManager::Instance) {
    SoundManager::Instance->FadeOut(Id::BURNING_AMBIENCE_1, false);
    SoundManager::Instance->FadeOut(Id::BURNING_AMBIENCE_2, false);
    SoundManager::Instance->FadeOut(Id::BURNING_AMBIENCE_3, false);
    SoundManager::Instance->FadeOut(Id::DAY_AMBIENT, true);
    SoundManager::Instance->FadeOut(Id::NIGHT_AMBIENT, true);
  }
}

void Gameplay::LoginReminderOn() {
  // Without a save manager the count is 0, which does not arm the reminder.
  const int deaths = SaveManager::Instance ? SaveManager::Instance->GetDeathCount() : 0;
  if (ArmsLoginReminder(deaths)) {
    engine::Log::Info("Login Reminder Active");
    if (GameOver::Instance) GameOver::Instance->loginReminderActive = true;
  }
}

engine::Routine Gameplay::GameEndUpdate() {
  for (;;) {
    // With the end at 10 s and the default delay of 1.5 s, the push comes on the first frame after
    // 11.5 s.
    if (engine::Time::time() - timeGameEnd > delayAfterDeath) {
      if (GuiManager::Instance)
        GuiManager::Instance->PushMenu(ScoreManager::newHighScore ? GuiManager::NEW_RECORD : GuiManager::GAME_OVER);
      // Ends the loop after one attempt; otherwise the screen would be pushed again on the next
      // frame.
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

const engine::MethodTable& Gameplay::methods() const {
  static const engine::MethodTable table = engine::MethodTable(&MenuBase::methods())
                                               .Add("RemoveGo", &Gameplay::RemoveGo)
                                               .Add("TouchStart", &Gameplay::TouchStart)
                                               .Add("EnableTouchStart", &Gameplay::EnableTouchStart)
                                               .Add("DisableInfo", &Gameplay::DisableInfo)
                                               .Add("ShowAd", &Gameplay::ShowAd);
  return table;
}
