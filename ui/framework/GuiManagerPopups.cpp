/*
 * Shows queued requests one at a time, first in, first out, in the single modal pop-up: AddPopup
 * starts the queue when nothing is showing, and CloseCurrentPopup moves it on.
 */
#include "game/frame/catchUtil.h"
#include "ui/framework/GuiManager.h"
#include "ui/popups/GuiPopup.h"

void GuiManager::AddPopup(Popup request) {
  pendingPopups.push_back(std::move(request));
  if (!popup || !popup->IsShowing()) ShowNextPopup();
}

void GuiManager::ShowNextPopup() {
  if (!popup) {
    common::catchUtil::logWarning("GuiManager ShowNextPopup: no pop-up in the scene");
    return;
  }
  if (pendingPopups.empty()) {
    popup->Disable();
    return;
  }
  // Not over a run: try again later, once.
  if (getCurrentState() == GAMEPLAY) {
    // The request stays queued; others arriving meanwhile share the retry already pending.
    if (!IsInvoking("ShowNextPopup")) Invoke("ShowNextPopup", POPUP_RETRY_DELAY);
    return;
  }
  Popup next = std::move(pendingPopups.front());
  pendingPopups.pop_front();
  popup->SetInfo(next);
  popup->Show();
}

void GuiManager::CloseCurrentPopup() {
  if (popup) popup->Close();
  ShowNextPopup();
}
