/*
 * Shows and hides a screen around its transition clips. Toggle switches the component and starts a
 * clip; the clip's end comes back through OnTransitionInFinished or OnTransitionOutFinished, which
 * turns the animator off and, after hiding, the child objects too. The in-transition flag is
 * shared by all screens, and back actions are ignored while it is set. InitBtns must run before
 * the first Toggle, or there is no animator to play.
 */
#include "ui/framework/MenuBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/TransitionFlag.h"

MenuBase::~MenuBase() {
  // Another screen may have taken over Instance since, and must keep it.
  if (Instance == this) Instance = nullptr;
}

void MenuBase::OnCreate() {
  GuiBase::OnCreate();
  // A screen that starts hidden starts with its objects hidden.
  if (!enabled()) ToggleChildren(false);
}

void MenuBase::InitBtns() {
  GuiBase::InitBtns();
  anim = containerObject().GetComponent<engine::Animator>();
  // Transitions run on real time, so they play while the game is paused.
  if (anim) anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  for (GuiButton* button : buttons) {
    const std::string& name = button->gameObject().name();
    if (name == "backBtn")
      button->SetAction([this] { DefaultBackAction(); }, true);
    else
      SetBtnCallBack(button, name);
  }
}

void MenuBase::Toggle(bool active) {
  setEnabled(active);
  if (transparency)
    if (engine::Drawable* dim = transparency->GetComponent<engine::Drawable>()) dim->setEnabled(active);
  Transition(active);
  // Shown at once so the in-animation moves them; on hide they stay until the out-animation ends.
  if (active) ToggleChildren(true);
}

void MenuBase::Transition(bool active) {
  // Leaves before the flag is set: without an animator no clip would end to clear it.
  if (!anim) return;
  // The finish handlers switch the animator off, so it has to be switched on for each clip.
  anim->setEnabled(true);
  if (active) {
    SetInTransition(true);
    anim->Play("buttonHolderIn", 0, 0);
  } else {
    anim->Play("ButtonHolderOut", 0, 0);
  }
}

void MenuBase::OnTransitionInFinished() {
  if (anim) anim->setEnabled(false);
  SetInTransition(false);
}

void MenuBase::OnTransitionOutFinished() {
  if (anim) anim->setEnabled(false);
  ToggleChildren(false);
}

void MenuBase::DefaultBackAction() {
  if (!IsInTransition() && GuiManager::Instance) GuiManager::Instance->PopMenu();
}

void MenuBase::EnableButtons(bool active) {
  // Searches afresh instead of using the collected list, so buttons added later are reached too.
  for (GuiButton* button : containerObject().GetComponentsInChildren<GuiButton>()) button->ToggleEnabled(active);
}

void MenuBase::EnableButton(GuiButton* btn, bool active) {
  if (btn) btn->ToggleEnabled(active);
}

void MenuBase::ToggleOverlaped(bool is_overlaped) {
  if (GuiManager::Instance && GuiManager::Instance->CurrentMenu())
    GuiManager::Instance->CurrentMenu()->PopupAcitve = is_overlaped;
  for (GuiButton* button : buttons) button->overlaped = is_overlaped;
}

void MenuBase::OnInternetChanged(bool active) {
  for (GuiButton* button : buttons)
    if (button->RequiresInternet) button->ToggleEnabled(active);
}
