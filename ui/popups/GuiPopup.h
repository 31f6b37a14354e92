#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "ui/framework/GuiBase.h"
#include "ui/popups/Popup.h"

namespace engine {
class Animator;
class Camera;
class WorldText;
}  // namespace engine

// The modal sprite pop-up: a title, a wrapped description, an OK button and, for some requests, a cancel
// button. Its camera draws it over everything while it is up. Off -> Show ("SimplePopup") -> Close
// ("SimplePopupHide") -> the next request, or Disable: off 0.4 s later.
class GuiPopup : public GuiBase {
 public:
  static constexpr float SWITCH_OFF_DELAY = 0.4f;

  GuiButton* okBtn = nullptr;
  GuiButton* cancelBtn = nullptr;
  // States "SimplePopup" and "SimplePopupHide".
  engine::Animator* anim = nullptr;
  engine::WorldText* title = nullptr;
  engine::WorldText* description = nullptr;
  engine::WorldText* okText = nullptr;
  engine::WorldText* cancelText = nullptr;
  // Its object is active only while the pop-up is up.
  engine::Camera* popupCamera = nullptr;
  // Line height in world units of one unit of a request's font size.
  float lineHeightPerFontSize = 3.9f;
  // The request shown; cleared when the pop-up switches off.
  std::optional<Popup> info;

  bool IsShowing() const { return isShowing_; }

  void OnCreate() override;
  void OnFirstFrame() override { setEnabled(true); }

  void SetInfo(const Popup& request);
  void Show();
  void Close();
  // Switches the pop-up off after SWITCH_OFF_DELAY (game time); a Show before then cancels it.
  void Disable();
  // The back key: taps the cancel button, else the OK button.
  void Dismiss();
  // The switch-off itself (called by name).
  void SwitchOff();

  const engine::MethodTable& methods() const override;

 private:
  // A request without cancel shows its OK button alone, in the middle.
  void LayOutButtons(bool withCancel);

  bool isShowing_ = false;
  std::optional<engine::Vec3> okPairPosition_;
};
