#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/frame/IGameEvents.h"
#include "ui/framework/MenuBase.h"
#include "ui/screens/ResumeCountdown.h"

class GameScore;
class PopUp;
class PandaBehaviour;
class TriggerPowerUpBtn;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The in-run screen ("Gameplay"): entering it starts the run, its start panel waits for the tap that
// releases the rocks, its pause button and the back key open "IGM", leaving the pause runs a 3-2-1-GO
// countdown on unscaled time, and the run's end leads after `delayAfterDeath` to "NewRecord" or "GameOver".
// It is also a listener of the game-event bus.
class Gameplay : public MenuBase, public IGameEvents {
 public:
  static inline Gameplay* Instance = nullptr;

  // Scene references; any may be missing.
  engine::GameObject* revive = nullptr;
  engine::Animator* startScreen = nullptr;
  engine::Animator* cameraAnimations = nullptr;
  engine::GameObject* pauseBtn = nullptr;
  TriggerPowerUpBtn* triggerPowerUpBtn = nullptr;
  PandaBehaviour* panda = nullptr;
  engine::Animator* pandaPeeking = nullptr;
  GameScore* countDownController = nullptr;
  // The canvas pop-up offering a power-up for a rewarded video, shown at each run start until the tap.
  PopUp* GiftByAddPopUp = nullptr;
  // Game seconds between the run's end and the next screen.
  float delayAfterDeath = 1.5f;

  double timeGameEnd = 0;
  double timeGameStart = 0;
  bool hiddenStartScreen = false;
  bool firstTime = true;
  static constexpr float dayTimeFixedPoints[3] = {0.25f, 0.75f, 0.5f};
  bool touchStart = false;
  bool isGameStarted = false;
  ResumeCountdown countdown;
  // The screen-wide "startBtn" of the start panel: its tap is the run's start tap. Shown with the panel.
  GuiButton* startTapButton = nullptr;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  // Screen operations.
  void Init() override;
  void Toggle(bool active) override;
  void OnTransitionInFinished() override;
  void Resume() override;
  void OnBackKey() override;
  void SetBtnCallBack(GuiButton* btn, const std::string& name) override;
  void RestoreDragonShotVolume() override {}

  // Bus listener.
  void OnGameStart() override;
  void OnGameEnd() override;
  void OnGamePause() override;
  void OnGameResume() override;
  void OnGamePoint(bool) override {}
  void OnGameFreeze() override {}
  void OnGameUnfreeze() override {}

  // Called by the scene.
  void TouchStart() { touchStart = true; }
  void EnableTouchStart() { touchStart = true; }
  void DisableInfo() { ToggleInfoScreen(false); }
  void RemoveGo();
  // The offer pop-up's video button. Without the online back end the request fails at once into the
  // error panel, whose close button starts the run without the gift.
  void ShowAd();
  void AdErrorAction();
  void AfterError();

  void PauseAction();
  void ResumeGameplay();
  void ToggleInfoScreen(bool active);
  void StartGame();
  void BeforeStart();
  void CountDown();
  void LoginReminderOn();
  // A death count of 3, 10, 20, 30, ... reminds the player to sign in on the game-over screen.
  static bool ArmsLoginReminder(int deathCount) { return deathCount == 3 || (deathCount > 9 && deathCount % 10 == 0); }
  // The application-pause rule, shared by the back key: pause and save when the run may be paused.
  void PauseIfAllowed();
  bool CanPause() const;

  const engine::MethodTable& methods() const override;

 private:
  engine::Routine ActionPhaseUpdate();
  engine::Routine GameEndUpdate();
  void ShowCountdownValue(int value);
};
