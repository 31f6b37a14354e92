#pragma once

#include <string>

#include "ui/framework/GuiBase.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A screen of the screen stack. GuiManager calls, in this order: a push `Init` then `Toggle(true)`; a pop-to
// `Toggle(true)` then `Init`; a pop that uncovers it `Toggle(true)` then `Resume`. Showing plays the
// container's animator state "buttonHolderIn" (the root's InTransition flag is set until it ends), hiding
// plays "ButtonHolderOut"; their last frames report back through GuiTransitionAnimator.
class MenuBase : public GuiBase {
 public:
  // The screen whose first-frame step ran last; the canvas pop-ups grey out and restore its buttons.
  static inline MenuBase* Instance = nullptr;

  // Optional dimming layer whose renderer is switched with the screen.
  engine::GameObject* transparency = nullptr;
  // Optional background animator that some screens drive.
  engine::Animator* background = nullptr;
  // The transition animator, taken from the container when the buttons are collected; may be absent.
  engine::Animator* anim = nullptr;
  // A pop-up covers this screen.
  bool PopupAcitve = false;

  ~MenuBase() override;

  void OnCreate() override;
  void OnFirstFrame() override { Instance = this; }

  void Toggle(bool active) override;
  // Collects the buttons, takes the animator, binds every "backBtn" to DefaultBackAction and passes every
  // other button to SetBtnCallBack.
  void InitBtns() override;
  virtual void Init() {}
  virtual void OnTransitionInFinished();
  virtual void OnTransitionOutFinished();
  virtual void OnBackKey() {}
  virtual void Resume() {}
  virtual void SetBtnCallBack(GuiButton* /*btn*/, const std::string& /*name*/) {}
  // Greys out or restores the buttons that need the internet.
  virtual void OnInternetChanged(bool active);
  // The in-run screen brings its lava dragon's shot sound (muted while paused) back to half volume; every
  // pop asks it to.
  virtual void RestoreDragonShotVolume() {}

  void Transition(bool active);
  // Pops this screen unless a transition runs.
  void DefaultBackAction();
  // Every button in the container's whole subtree (active objects).
  void EnableButtons(bool active);
  void EnableButton(GuiButton* btn, bool active);
  // Marks the current screen as covered by a pop-up and makes this screen's buttons ignore presses.
  void ToggleOverlaped(bool is_overlaped);
  bool IsPopupActive() const { return PopupAcitve; }
  void SetPopupActive(bool active) { PopupAcitve = active; }
};
