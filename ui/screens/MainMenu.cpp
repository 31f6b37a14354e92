/*
 * Handles entering and leaving the main screen and wires its buttons. Toggle centres the panda on
 * entry and hides the second line on exit, while OnTransitionInFinished does the rest: it
 * registers the menu with the manager, refreshes the shine and enables the buttons. Play has its
 * own action because it also changes the background; the other wired buttons go through Push.
 */
#include "ui/screens/MainMenu.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/hero/PandaBehaviour.h"
#include "online/ads/AdsHelper.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/screens/GachaButtonRules.h"

void MainMenu::OnCreate() {
  MenuBase::OnCreate();
  Instance = this;
}

void MainMenu::OnDestroyed() {
  // Leaves the pointer alone if another instance has taken it over.
  if (Instance == this) Instance = nullptr;
}

void MainMenu::Toggle(bool active) {
  MenuBase::Toggle(active);
  if (active) {
    if (PandaBehaviour::Instance) PandaBehaviour::Instance->SetPandaCenter();
  } else if (secondLine) {
    secondLine->SetActive(false);
  }
}

void MainMenu::OnTransitionInFinished() {
  MenuBase::OnTransitionInFinished();
  if (GuiManager::Instance) GuiManager::Instance->ActiveMainMenu(this);
  if (background) background->SetBool("enterGameplay", false);
  ActiveGachaShine();
  if (secondLine) secondLine->SetActive(true);
  EnableButtons(true);
  // Must follow EnableButtons(true), so that the online buttons are greyed again and the gacha
  // buttons follow the saved coins and turns.
  EnableFTUEButtons();
}

void MainMenu::ActiveGachaShine() { GachaButtonRules::ApplyShine(gachaShine); }

void MainMenu::EnableFTUEButtons() {
  // The online back end is not there yet: its buttons stay greyed.
  for (GuiButton* button : guiButtonsFTU)
    if (button) button->ToggleEnabled(false);
  GachaButtonRules::ApplyButtons(_gachap);
}

void MainMenu::PlayAction() {
  // Returns before the push and the background change, so a tap during an interstitial ad leaves
  // both untouched.
  if (AdsHelper::isShowingInterstitial) {
    engine::Log::Info("MainMenu@PlayAction isShowingInterstitial");
    return;
  }
  if (GuiManager::Instance) GuiManager::Instance->PushMenu(GuiManager::GAMEPLAY);
  if (background) {
    // OnTransitionInFinished sets this flag back to false on the next return to the menu.
    background->SetBool("enterGameplay", true);
    background->SetBool("changeDayTime", true);
  }
}

void MainMenu::Push(std::string_view key) {
  if (AdsHelper::isShowingInterstitial || !GuiManager::Instance) return;
  GuiManager::Instance->PushMenu(key);
}

void MainMenu::SetBtnCallBack(GuiButton* btn, const std::string& name) {
  if (name == "playBtn") {
    btn->SetAction([this] { PlayAction(); }, false);
    if (playSound) btn->SetPressedAudio(playSound);
  } else if (name == "shopBtn") {
    btn->SetAction([this] { Push(GuiManager::COSTUMES); }, false);
  } else if (name == "settingsBtn") {
    btn->SetAction([this] { Push(GuiManager::SETTINGS); }, false);
  } else if (name == "GachaBtn") {
    btn->SetAction([this] { Push(GuiManager::GACHA); }, false);
    // Greyed until the in-transition ends.
    EnableButtons(false);
  }
  // "leaderboardBtn" and "Gift" need the online layer: shown, no action yet.
}
