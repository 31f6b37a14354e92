/*
 * Keeps a screen's pop-up flag and the overlap state of its buttons in step, and reads that flag
 * for the current screen; a null screen is ignored.
 */
#include "ui/popups/ScreenCover.h"

#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/MenuBase.h"

MenuBase* ScreenCover::Current() { return GuiManager::Instance ? GuiManager::Instance->CurrentMenu() : nullptr; }

bool ScreenCover::CurrentIsCovered() {
  const MenuBase* current = Current();
  return current && current->IsPopupActive();
}

void ScreenCover::Set(MenuBase* screen, bool covered) {
  if (!screen) return;
  screen->SetPopupActive(covered);
  for (GuiButton* button : screen->buttons) button->ToggleOverlaped(covered);
}
