/*
 * Collects a screen's buttons, shows or hides its children and routes one touch at a time.
 * InitBtns fills `buttons`, and the touch methods search only that list, so it must run again when
 * the container or its children change. A touch down stores the button in lastPressedBtn, moves
 * may hand it to another button, and the touch up clears it and taps or resets the button.
 */
#include "ui/framework/GuiBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "game/frame/ViewportPositioner.h"
#include "game/frame/catchUtil.h"
#include "ui/framework/ButtonChildRole.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/ScreenRay.h"

engine::GameObject& GuiBase::containerObject() const { return container ? *container : gameObject(); }

void GuiBase::InitBtns() {
  if (!container) container = &gameObject();
  buttons.clear();
  buttons.reserve(static_cast<size_t>(container->transform().childCount()));
  for (engine::Transform* child : container->transform().children()) {
    if (GuiButton* button = child->gameObject().GetComponent<GuiButton>()) {
      button->setEnabled(true);
      buttons.push_back(button);
    }
  }
}

void GuiBase::ToggleChildren(bool active) {
  ToggleChildrenOf(gameObject(), active);
  // The container is often the own object; the test avoids toggling the same children twice.
  if (&containerObject() != &gameObject()) ToggleChildrenOf(containerObject(), active);
}

void GuiBase::ToggleChildrenOf(engine::GameObject& holder, bool active) {
  if (engine::Drawable* own = holder.GetComponent<engine::Drawable>()) own->setEnabled(active);
  for (engine::Transform* child : holder.transform().children()) {
    engine::GameObject& object = child->gameObject();
    if (GuiButton* button = object.GetComponent<GuiButton>()) button->Toggle(active);
    if (ViewportPositioner* positioner = object.GetComponent<ViewportPositioner>()) positioner->SetPosition();
    engine::Drawable* drawable = object.GetComponent<engine::Drawable>();
    // On showing, a "_disabled" child is left as it is rather than switched off; on hiding, it
    // goes off like the others.
    if (drawable && !(active && IsHiddenOnShow(object.name()))) drawable->setEnabled(active);
    if (engine::Collider2D* box = object.GetComponent<engine::Collider2D>()) box->setEnabled(active);
  }
}

bool GuiBase::OnTouchDown(engine::Vec2 position) {
  const ScreenRay ray = ScreenRay::FromMainCamera(world(), position);
  // The first hit in child order wins where buttons overlap.
  for (GuiButton* button : buttons) {
    if (button->Contains(ray)) {
      button->OnTouchDown();
      lastPressedBtn = button;
      return true;  // taken even when the button refused to look pressed
    }
  }
  return false;
}

void GuiBase::OnTouchMove(const engine::Touch& touch) {
  if (lastPressedBtn && lastPressedBtn->Pressed()) lastPressedBtn->OnTouchMove(touch);
  const ScreenRay ray = ScreenRay::FromMainCamera(world(), touch.position);
  // Every button is updated, not just the one hit, so sliding from one to another releases the
  // first and presses the second. lastPressedBtn stays set when the finger leaves all buttons, so
  // OnTouchUp can still reset it.
  for (GuiButton* button : buttons)
    if (GuiButton* pressed = button->UpdateState(ray)) lastPressedBtn = pressed;
}

bool GuiBase::OnTouchUp(engine::Vec2 position) {
  if (!lastPressedBtn) return false;
  GuiButton* button = lastPressedBtn;
  // Cleared before the tap, so an action that comes back to this screen finds no touch pending.
  lastPressedBtn = nullptr;
  if (button->Pressed() && button->Contains(ScreenRay::FromMainCamera(world(), position))) {
    button->OnTouchUp();
    return true;
  }
  // Released elsewhere: the normal look returns and no action runs.
  button->Reset();
  return false;
}

GuiButton* GuiBase::GetButtonByName(std::string_view name) const {
  for (GuiButton* button : buttons)
    if (button->gameObject().name() == name) return button;
  common::catchUtil::logError("btn with name: " + std::string(name) + " doesnt exist on menu: " + gameObject().name());
  return nullptr;
}
