/*
 * Stops game time whenever the pause screen is shown and wires its settings button and back key.
 * Hiding the screen does not restart time: that waits for Gameplay's countdown to end.
 */
#include "ui/screens/IGM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/TransitionFlag.h"

void IGM::Toggle(bool active) {
  MenuBase::Toggle(active);
  if (!active) return;
  if (cheatsBtn) {
    for (auto* drawable : cheatsBtn->GetComponentsInChildren<engine::Drawable>(true)) drawable->setEnabled(false);
    for (auto* collider : cheatsBtn->GetComponentsInChildren<engine::Collider2D>(true)) collider->setEnabled(false);
  }
  engine::Time::setTimeScale(0);
}

void IGM::OnBackKey() {
  // A back key pressed in mid-transition is dropped, so it cannot start another screen change
  // before the current one has finished.
  if (IsInTransition()) return;
  if (GuiManager::Instance) GuiManager::Instance->PlayButtonEffect(true);
  DefaultBackAction();
}

void IGM::SetBtnCallBack(GuiButton* btn, const std::string& name) {
  if (name == "settingsBtn")
    btn->SetAction(
        [] {
          if (GuiManager::Instance) GuiManager::Instance->PushMenu(GuiManager::SETTINGS);
        },
        false);
}
