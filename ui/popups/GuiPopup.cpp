/*
 * Takes the modal sprite pop-up through its life. SetInfo stores a request and fills in texts and
 * button actions; Show then turns on camera and animator and lays out the buttons from that stored
 * request, so SetInfo has to come first. Close only starts the hide animation, while SwitchOff,
 * scheduled by Disable, turns the parts off and forgets the request.
 */
#include "ui/popups/GuiPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "ui/framework/GuiButton.h"

namespace {

void SetText(engine::WorldText* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void GuiPopup::OnCreate() {
  GuiBase::OnCreate();
  // Pop-ups animate on real time: they open over a paused game.
  if (anim) anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  // LayOutButtons moves a lone OK button to x = 0, so the scene's two-button position is kept here
  // to be put back for a request with cancel.
  if (okBtn) okPairPosition_ = okBtn->transform().localPosition();
  // Off until the first request.
  isShowing_ = false;
  if (popupCamera) popupCamera->gameObject().SetActive(false);
  if (anim) anim->setEnabled(false);
  GuiBase::Toggle(false);
}

void GuiPopup::SetInfo(const Popup& request) {
  info = request;
  if (description) description->characterSize = request.FontSize * lineHeightPerFontSize;
  SetText(title, request.title);
  SetText(description, request.description);
  SetText(okText, request.okText);
  if (okBtn) okBtn->SetAction(request.okAction, false);
  // Without a cancel, the previous request's action stays on the button until Show reaches
  // LayOutButtons, which clears it.
  if (request.HasCancel()) {
    if (cancelBtn) cancelBtn->SetAction(request.cancelAction, true);
    SetText(cancelText, request.cancelText);
  }
}

void GuiPopup::Show() {
  // A switch-off still pending from the last close would take this request down with it.
  CancelInvoke("SwitchOff");
  if (popupCamera) popupCamera->gameObject().SetActive(true);
  if (anim) {
    anim->setEnabled(true);
    anim->Play("SimplePopup", 0, 0);
  }
  isShowing_ = true;
  Toggle(true);
  LayOutButtons(info && info->HasCancel());
}

void GuiPopup::LayOutButtons(bool withCancel) {
  if (!withCancel && cancelBtn) {
    // A cancel button left from an earlier request neither shows nor answers.
    cancelBtn->Toggle(false);
    cancelBtn->SetAction(nullptr, false);
  }
  if (okBtn && okPairPosition_) {
    engine::Vec3 position = *okPairPosition_;
    if (!withCancel) position.x = 0;
    okBtn->transform().setLocalPosition(position);
  }
}

void GuiPopup::Close() {
  if (anim) anim->Play("SimplePopupHide", 0, 0);
  // Counts as not showing from here on, although the hide animation has only just started.
  isShowing_ = false;
}

void GuiPopup::Disable() { Invoke("SwitchOff", SWITCH_OFF_DELAY); }

void GuiPopup::SwitchOff() {
  if (popupCamera) popupCamera->gameObject().SetActive(false);
  isShowing_ = false;
  if (anim) anim->setEnabled(false);
  Toggle(false);
  for (GuiButton* button : {okBtn, cancelBtn})
    if (button) button->SetAction(nullptr, false);
  info.reset();
}

void GuiPopup::Dismiss() {
  // Tap's result decides: OK is tapped only when there is no cancel button or its Tap returned
  // false.
  if (cancelBtn && cancelBtn->Tap()) return;
  if (okBtn) okBtn->Tap();
}

// Maps the name given to Invoke in Disable to the method; the two strings have to stay equal.
const engine::MethodTable& GuiPopup::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("SwitchOff", &GuiPopup::SwitchOff);
  return table;
}
