#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace engine {
class Collider2D;
class Drawable;
}  // namespace engine
class ScreenRay;
class SoundSource;

// A tappable sprite: an object with a renderer and a 2D collider whose direct children make its normal and
// pressed looks (sorted by name, see ButtonChildRole). A finger that goes down on it presses it, sliding
// off releases it, lifting it over the button taps it: the tap plays a click and runs the action.
class GuiButton : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Run by a tap; none means the button does nothing.
  Action simpleAction;
  // Set together with the action; nothing reads it.
  bool isBackButton = false;
  // Played on a tap instead of the standard click.
  SoundSource* pressedAudio = nullptr;
  bool hasAudio = true;
  // A tap first checks connectivity (and queues the "No Internet" pop-up without it).
  bool RequiresInternet = false;
  // A pop-up covers the screen: presses are ignored.
  bool overlaped = false;
  // Greyed out.
  bool inactive = false;
  std::vector<engine::Drawable*> pressedRenderers;
  std::vector<engine::Drawable*> nonPressedRenderers;

  bool Pressed() const { return pressed_; }
  bool HasAudio() const { return hasAudio; }

  void SetAction(Action action, bool backButton);
  void SetPressedAudio(SoundSource* audio) { pressedAudio = audio; }

  // Shows or hides the button with its looks ("pressed" and "disabled" children stay hidden on show).
  virtual void Toggle(bool active);
  virtual void OnMouseDown() { OnTouchDown(); }
  virtual void OnTouchDown();
  virtual void OnTouchMove(const engine::Touch& /*touch*/) {}
  virtual void OnMouseUp() { OnTouchUp(); }
  virtual void OnTouchUp();

  // Grey and dead (collider off) when false, white and live when true.
  void ToggleEnabled(bool active);
  void ToggleOverlaped(bool isOverlaped) { overlaped = isOverlaped; }
  // The ray meets the enabled collider of a shown button.
  bool Contains(const ScreenRay& ray) const;
  // Presses or releases the button under a moving finger; returns it when it became pressed.
  GuiButton* UpdateState(const ScreenRay& ray);
  void TogglePressed(bool active);
  // Back to the normal look, unconditionally.
  void Reset();
  // Plays the click and runs the action; false (nothing done) without an action, when hidden, or when
  // it needs the internet and there is none.
  bool Tap();

  void OnFirstFrame() override;

  engine::Drawable* renderer() const;
  engine::Collider2D* collider() const;

 protected:
  // The own renderer is on, or the pressed look stands in for it.
  bool IsShown() const;

  bool pressed_ = false;

 private:
  void SortLooks();
  bool looksSorted_ = false;
};
