#include "ui/framework/GuiManager.h"
#include "ui/framework/TutorialOverlay.h"
#include "ui/popups/GuiPopup.h"

// The enabled screens in registry order, taken before any of them acts (an action may push or pop).
std::vector<MenuBase*> GuiManager::ShownScreens() {
  std::vector<MenuBase*> shown;
  for (const auto& [key, menu] : Screens())
    if (menu->enabled()) shown.push_back(menu);
  return shown;
}

bool GuiManager::TouchBegan(const engine::Touch& touch) { return OnTouchDown(touch.position); }

bool GuiManager::TouchMoved(const engine::Touch& touch) {
  OnTouchMove(touch);
  return false;
}

bool GuiManager::TouchEnded(const engine::Touch& touch) { return OnTouchUp(touch.position); }

// The tutorial and the pop-up take touches without consuming them, so the stalk still hears them.
bool GuiManager::OnTouchDown(engine::Vec2 position) {
  if (TutorialOverlay::IsOverlayShowing()) {
    TutorialOverlay::Current->OnTouchDown(position);
    return false;
  }
  if (popup && popup->IsShowing()) {
    popup->OnTouchDown(position);
    return false;
  }
  for (MenuBase* menu : ShownScreens())
    if (menu->OnTouchDown(position)) return true;
  return false;
}

void GuiManager::OnTouchMove(const engine::Touch& touch) {
  if (TutorialOverlay::IsOverlayShowing()) {
    TutorialOverlay::Current->OnTouchMove(touch);
    return;
  }
  if (popup && popup->IsShowing()) {
    popup->OnTouchMove(touch);
    return;
  }
  for (MenuBase* menu : ShownScreens()) menu->OnTouchMove(touch);
}

bool GuiManager::OnTouchUp(engine::Vec2 position) {
  if (TutorialOverlay::IsOverlayShowing()) {
    TutorialOverlay::Current->OnTouchUp(position);
    return false;
  }
  if (popup && popup->IsShowing()) {
    popup->OnTouchUp(position);
    return false;
  }
  for (MenuBase* menu : ShownScreens())
    if (menu->OnTouchUp(position)) return true;
  return false;
}
