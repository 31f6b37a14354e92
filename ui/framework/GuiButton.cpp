/*
 * Runs a button's looks and its tap. SortLooks splits the children's drawables into pressed and
 * normal ones; TogglePressed swaps the two sets, and Reset brings back the normal look. While
 * pressed, the button's own drawable is off, so `pressed_` has to stand in for it wherever the
 * code asks if the button is shown. A tap goes through OnTouchUp, which resets the look and then
 * calls Tap to play the sound and run the action.
 */
#include "ui/framework/GuiButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/frame/Utils.h"
#include "game/frame/catchUtil.h"
#include "ui/framework/ButtonChildRole.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/ScreenRay.h"
#include "ui/framework/TransitionFlag.h"

namespace {

constexpr engine::Color kEnabledTint{1, 1, 1, 1};
constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

void SetShown(engine::Drawable* drawable, bool shown) {
  if (drawable) drawable->setEnabled(shown);
}

// Drawables other than sprites, and null, fail the cast and are left alone.
void Tint(engine::Drawable* drawable, engine::Color tint) {
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(drawable)) sprite->color = tint;
}

}  // namespace

engine::Drawable* GuiButton::renderer() const { return gameObject().GetComponent<engine::Drawable>(); }

engine::Collider2D* GuiButton::collider() const { return gameObject().GetComponent<engine::Collider2D>(); }

bool GuiButton::IsShown() const {
  const engine::Drawable* own = renderer();
  // Without the `pressed_` part a held button would count as hidden, and Contains would lose the
  // touch.
  return own && (own->enabled() || pressed_);
}

void GuiButton::SetAction(Action action, bool backButton) {
  simpleAction = std::move(action);
  isBackButton = backButton;
}

void GuiButton::OnFirstFrame() {
  pressed_ = false;
  SortLooks();
  // Touches still work afterwards: Contains looks at the collider and the drawable, not at this
  // flag.
  setEnabled(false);  // no per-frame work
}

void GuiButton::SortLooks() {
  // The lists are built once, on first use or on the first frame; children added later are not in
  // them until SortLooks runs again.
  looksSorted_ = true;
  pressedRenderers.clear();
  nonPressedRenderers.clear();
  for (engine::Transform* child : transform().children()) {
    engine::Drawable* drawable = child->gameObject().GetComponent<engine::Drawable>();
    if (!drawable) continue;
    switch (RoleOfButtonChild(child->gameObject().name())) {
      case ButtonChildRole::Pressed:
        pressedRenderers.push_back(drawable);
        break;
      case ButtonChildRole::Normal:
        nonPressedRenderers.push_back(drawable);
        break;
      case ButtonChildRole::Static:
      case ButtonChildRole::Disabled:
        break;
    }
  }
}

// Walks the children itself instead of using the sorted lists, so it also sets the static and
// disabled ones and works before SortLooks has run.
void GuiButton::Toggle(bool active) {
  setEnabled(active);
  if (!active) pressed_ = false;
  SetShown(renderer(), active);
  for (engine::Transform* child : transform().children()) {
    engine::Drawable* drawable = child->gameObject().GetComponent<engine::Drawable>();
    if (!drawable) continue;
    const ButtonChildRole role = RoleOfButtonChild(child->gameObject().name());
    // A button always comes up in its normal look, even if it was hidden while pressed.
    const bool hiddenOnShow = role == ButtonChildRole::Pressed || role == ButtonChildRole::Disabled;
    drawable->setEnabled(active && !hiddenOnShow);
  }
}

void GuiButton::OnTouchDown() {
  common::catchUtil::log("this " + gameObject().name());
  const engine::Drawable* own = renderer();
  if (!IsInTransition() && own && own->enabled() && !overlaped) TogglePressed(true);
}

void GuiButton::OnTouchUp() {
  if (!pressed_) return;
  // Must come before Tap, which refuses to run while the button's own drawable is off, as it is
  // during a press.
  Reset();
  Tap();
}

void GuiButton::TogglePressed(bool active) {
  // In these states nothing changes, not even on release; a button held as a transition starts
  // keeps its pressed look until Reset or Toggle.
  if (IsInTransition() || !IsShown() || overlaped) return;
  if (!looksSorted_) SortLooks();
  for (engine::Drawable* look : pressedRenderers) SetShown(look, active);
  SetShown(renderer(), !active);
  for (engine::Drawable* look : nonPressedRenderers) SetShown(look, !active);
  pressed_ = active;
}

// Has none of the guards of TogglePressed, so it ends a press even during a transition.
void GuiButton::Reset() {
  if (!looksSorted_) SortLooks();
  for (engine::Drawable* look : pressedRenderers) SetShown(look, false);
  for (engine::Drawable* look : nonPressedRenderers) SetShown(look, true);
  SetShown(renderer(), true);
  pressed_ = false;
}

// Returns true only when the action ran. The checks come before the sound and the trace event, so
// a refused tap is silent and is not recorded.
bool GuiButton::Tap() {
  const engine::Drawable* own = renderer();
  if (!simpleAction || !own || !own->enabled()) return false;
  if (RequiresInternet && !Utils::CheckInternetPresent()) return false;
  if (hasAudio) {
    // A button's own clip comes first; the shared button sound plays only when it has none.
    if (pressedAudio && SoundManager::Instance)
      SoundManager::Instance->PlayEffect(pressedAudio);
    else if (!pressedAudio && GuiManager::Instance)
      GuiManager::Instance->PlayButtonEffect(isBackButton);
  }
  engine::TraceEvent("button_tapped").Set("button", gameObject().name());
  // The action may replace this button's action (the pop-up queue does): run a copy.
  const Action action = simpleAction;
  action();
  return true;
}

// Greys out or restores the normal looks. Static, pressed and disabled children keep their colour.
void GuiButton::ToggleEnabled(bool active) {
  if (!looksSorted_) SortLooks();
  const engine::Color tint = active ? kEnabledTint : kDisabledTint;
  for (engine::Drawable* look : nonPressedRenderers) Tint(look, tint);
  Tint(renderer(), tint);
  inactive = !active;
  // With the collider off, Contains fails, so a greyed-out button takes no touches.
  if (engine::Collider2D* box = collider()) box->setEnabled(active);
}

bool GuiButton::Contains(const ScreenRay& ray) const {
  const engine::Collider2D* box = collider();
  if (!box || !box->enabled() || !IsShown()) return false;
  return ray.Hits(box->bounds(), box->transform().position().z);
}

// Returns the button only at the moment it becomes pressed. A null result may also mean that it
// was pressed already, so the caller must not read it as a release.
GuiButton* GuiButton::UpdateState(const ScreenRay& ray) {
  if (Contains(ray) && !inactive && !overlaped && !IsInTransition()) {
    if (pressed_) return nullptr;
    TogglePressed(true);
    return this;
  }
  // The finger has left, or the button may no longer be pressed.
  if (pressed_) TogglePressed(false);
  return nullptr;
}
