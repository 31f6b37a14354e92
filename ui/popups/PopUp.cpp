/*
 * Opens and closes canvas panels and keeps the button state of the screen beneath in step with
 * them. Show covers the current screen and counts the panel, or just marks it as waiting if that
 * screen is already covered; OnFrame calls Show again once it is free. Hide reverses only what
 * Show did. The count and the greyed screen are static, shared by all panels and by callers of
 * addPopup and removePopup.
 */
#include "ui/popups/PopUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/frame/catchUtil.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/MenuBase.h"
#include "ui/popups/ScreenCover.h"
#include "ui/screens/MainMenu.h"

namespace {

std::string ScreenName(const MenuBase* screen) { return screen ? screen->gameObject().name() : std::string("none"); }

// A screen remembered across frames is used only while the screen manager still has it.
bool StillRegistered(const MenuBase* screen) {
  if (!screen || !GuiManager::Instance) return false;
  for (const auto& entry : GuiManager::Instance->menus)
    if (entry.second == screen) return true;
  return false;
}

}  // namespace

void PopUp::Show() {
  common::catchUtil::log("IsPopupActive: " + std::string(ScreenCover::CurrentIsCovered() ? "True" : "False"));
  if (has_show) return;
  if (!ScreenCover::CurrentIsCovered()) {
    coveredScreen_ = ScreenCover::Current();
    ScreenCover::Set(coveredScreen_, true);
    has_show = true;
    ready_to_show = false;
    gameObject().SetActive(true);
    addPopup();
  } else {
    has_show = false;
    ready_to_show = true;
  }
}

void PopUp::Hide() {
  ready_to_show = false;
  if (has_show) {
    has_show = false;
    if (StillRegistered(coveredScreen_)) ScreenCover::Set(coveredScreen_, false);
    coveredScreen_ = nullptr;
    removePopup();
  }
  gameObject().SetActive(false);
}

void PopUp::OnFrame() {
  if (ready_to_show && !has_show && !ScreenCover::CurrentIsCovered()) Show();
}

void PopUp::addPopup() {
  // Only the step from 0 to 1 greys the buttons. With two panels open the count goes 0, 1, 2, then
  // 1 on the first close, which restores nothing, and 0 on the second, which does.
  if (activePopups <= 0) {
    greyedScreen_ = MenuBase::Instance;
    if (greyedScreen_) greyedScreen_->EnableButtons(false);
  }
  ++activePopups;
  common::catchUtil::log("POPUP Launched in menu: " + ScreenName(greyedScreen_));
  common::catchUtil::log("ACTIVE POPUPS: " + std::to_string(activePopups));
}

void PopUp::removePopup() {
  --activePopups;
  common::catchUtil::log("POPUP Closed in menu: " + ScreenName(greyedScreen_));
  common::catchUtil::log("ACTIVE POPUPS: " + std::to_string(activePopups));
  if (activePopups <= 0) {
    // Keeps a surplus removal from leaving the count at -1.
    activePopups = 0;
    EnableButtons();
  }
}

void PopUp::EnableButtons() {
  common::catchUtil::log("POPUP ENABLE MAIN BUTTONS");
  // If the greyed screen is no longer registered, the buttons of the present MenuBase::Instance
  // are enabled instead.
  MenuBase* screen = StillRegistered(greyedScreen_) ? greyedScreen_ : MenuBase::Instance;
  greyedScreen_ = nullptr;
  if (!screen) return;
  screen->EnableButtons(true);
  // screen is not null here, so being equal to MainMenu::Instance also proves that pointer usable.
  if (screen == ScreenCover::Current() && screen == MainMenu::Instance) MainMenu::Instance->EnableFTUEButtons();
}

void PopUp::ResetAll() {
  activePopups = 0;
  greyedScreen_ = nullptr;
}
