/*
 * Switches the rewarded-video spinner and the error panel, covering the screen beneath them. The
 * covered screen is remembered, so the same one is uncovered even if another has become current
 * meanwhile.
 */
#include "ui/popups/LoadingPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "online/ads/AdsHelper.h"
#include "ui/popups/ScreenCover.h"

void LoadingPopUp::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void LoadingPopUp::Cover(bool covered) {
  if (covered) {
    // A repeated cover keeps the screen taken first.
    if (!coveredScreen_) coveredScreen_ = ScreenCover::Current();
    ScreenCover::Set(coveredScreen_, true);
  } else {
    ScreenCover::Set(coveredScreen_ ? coveredScreen_ : ScreenCover::Current(), false);
    coveredScreen_ = nullptr;
  }
}

void LoadingPopUp::ShowLoadingPopUp(bool active) {
  Cover(active);
  if (OnLoadingPopUp) OnLoadingPopUp->SetActive(active);
  AdsHelper::isProcessingAd = active;
}

void LoadingPopUp::ShowErrorPopUp(bool active) {
  if (OnErrorPopUp) OnErrorPopUp->SetActive(active);
  // Hiding the spinner also uncovers the screen, so the Cover call for the error panel has to come
  // after it.
  if (OnLoadingPopUp && OnLoadingPopUp->activeSelf()) ShowLoadingPopUp(false);
  Cover(active);
}

void LoadingPopUp::TryAgainSetAction(Action action) {
  if (TryAgainBtn) TryAgainBtn->onClick.ReplaceListeners(std::move(action));
}

void LoadingPopUp::CloseSetAction(Action action) {
  if (CloseBtn) CloseBtn->onClick.ReplaceListeners(std::move(action));
}

void LoadingPopUp::ChangeErrorMessage(const std::string& text) {
  if (ErrorMessage) ErrorMessage->text = text;
}
