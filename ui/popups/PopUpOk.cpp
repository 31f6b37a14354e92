/*
 * Runs the message box for one request at a time. launchOk presents a request at once when idle
 * and queues it otherwise; Present fills in the box, and TryToShow opens it as soon as the current
 * screen is uncovered. An answer runs its handler and, with autoClose, Close, which presents the
 * next request in the queue. busy_ holds from Present to Close, open_ only while the box is
 * visible, so a box waiting for its screen is busy but not open.
 */
#include "ui/popups/PopUpOk.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/frame/catchUtil.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/ScreenCover.h"

namespace {

void SetLabel(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().GetComponentInChildren<engine::UiText>(true)) label->text = text;
}

void ShowButton(engine::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Report(const std::exception& ex, const char* origin) {
  common::catchUtil::catchManager(ex, common::exMsg::ONLINE, origin);
}

}  // namespace

void PopUpOk::OnFirstFrame() {
  try {
    Instance = this;
    // The flag is static, so the listener is attached once until the flags are reset; a second
    // listener would make one tap call funcOkSelect twice.
    if (okButton && !okButtonSet) {
      okButton->onClick.AddListener([this] { funcOkSelect(); });
      okButtonSet = true;
    }
    if (cancelButton && !cancelButtonSet) {
      cancelButton->onClick.AddListener([this] { funcCancelSelect(); });
      cancelButtonSet = true;
    }
  } catch (const std::exception& ex) {
    Report(ex, "PopUpOk@Start");
  }
}

void PopUpOk::OnDestroyed() {
  // A box that is no longer the Instance leaves the pointer and the flags to the one that replaced
  // it.
  if (Instance != this) return;
  Instance = nullptr;
  // The buttons go with the scene; the next box attaches to its own.
  ResetButtonFlags();
}

void PopUpOk::ResetButtonFlags() {
  okButtonSet = false;
  cancelButtonSet = false;
}

void PopUpOk::launchOk(MyDelegate okHandler, std::string title, std::string body, bool closeOnAnswer,
                       std::optional<std::string> okText, std::optional<std::string> cancelText,
                       MyDelegate cancelHandler) {
  try {
    Request request{std::move(okHandler), std::move(cancelHandler), std::move(title),     std::move(body),
                    closeOnAnswer,        std::move(okText),        std::move(cancelText)};
    // A launchOk made from inside an answer handler also lands here, because busy_ stays set until
    // Close. Its request opens after the present box has closed.
    if (busy_) {
      pending_.push_back(std::move(request));
      return;
    }
    Present(std::move(request));
  } catch (const std::exception& ex) {
    Report(ex, "PopUpOk@launchOk");
  }
}

void PopUpOk::Present(Request request) {
  busy_ = true;
  autoClose = request.autoClose;
  fncOk = std::move(request.ok);
  fncCancel = std::move(request.cancel);
  if (PopUpOkTitle) PopUpOkTitle->text = request.title;
  if (PopUpOkBodyText) PopUpOkBodyText->text = request.body;
  SetLabel(okButton, request.okText && !request.okText->empty() ? *request.okText : "OK");
  SetLabel(cancelButton, request.cancelText && !request.cancelText->empty() ? *request.cancelText : "Cancel");
  ShowButton(okButton, request.okText.has_value());
  ShowButton(cancelButton, request.cancelText.has_value());
  TryToShow();
}

void PopUpOk::TryToShow() {
  // A late or repeated call must not count an open box twice, and without a request there is
  // nothing to open.
  if (open_ || !busy_) return;
  if (ScreenCover::CurrentIsCovered()) {
    // Tries again every 0.1 s until the screen is uncovered; busy_ stays set, so new requests
    // queue up behind this one.
    Invoke("TryToShow", kRetrySeconds);
    return;
  }
  PopUp::addPopup();
  if (PopUpOkControl) PopUpOkControl->SetActive(true);
  coveredScreen_ = ScreenCover::Current();
  ScreenCover::Set(coveredScreen_, true);
  open_ = true;
}

void PopUpOk::Close() {
  ScreenCover::Set(coveredScreen_, false);
  coveredScreen_ = nullptr;
  if (PopUpOkControl) PopUpOkControl->SetActive(false);
  PopUp::removePopup();
  open_ = false;
  // The uncovering and both flags have to be done before the next request: TryToShow returns at
  // once while open_ is set, and a screen still covered would make it wait for a retry.
  busy_ = false;
  OpenNextRequest();
}

void PopUpOk::OpenNextRequest() {
  if (pending_.empty()) return;
  // Requests open in the order they arrived.
  Request next = std::move(pending_.front());
  pending_.pop_front();
  Present(std::move(next));
}

void PopUpOk::funcOkSelect() {
  try {
    if (!open_) return;
    // Calls a copy, so the callable stays alive even if fncOk is replaced while it runs.
    if (MyDelegate handler = fncOk) handler();
    if (autoClose)
      Close();
    else
      engine::Application::Quit();
  } catch (const std::exception& ex) {
    Report(ex, "PopUpOk@funcOkSelect");
  }
}

void PopUpOk::funcCancelSelect() {
  try {
    if (!open_) return;
    if (MyDelegate handler = fncCancel) handler();
    // Without autoClose, cancel leaves the box open, and queued requests keep waiting.
    if (autoClose) Close();
  } catch (const std::exception& ex) {
    Report(ex, "PopUpOk@funcCancelSelect");
  }
}

// Invoke looks TryToShow up by this name, so it has to match the string used for the retry.
const engine::MethodTable& PopUpOk::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&engine::Component::methods()).Add("TryToShow", &PopUpOk::TryToShow);
  return table;
}
