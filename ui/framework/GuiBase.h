#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
class GuiButton;

// A sprite screen: the buttons among the direct children of `container`, and the touch that one of them
// took. Screens proper are MenuBase; the modal pop-up and the tutorial overlay are plain GuiBase.
class GuiBase : public engine::Component {
 public:
  // Holds the screen's buttons; the own object when not set.
  engine::GameObject* container = nullptr;
  // The button that took the current touch.
  GuiButton* lastPressedBtn = nullptr;
  // The buttons among the direct children of the container, in child order.
  std::vector<GuiButton*> buttons;

  void OnCreate() override { InitBtns(); }

  virtual void Toggle(bool active) { ToggleChildren(active); }
  // Shows or hides the children of the own object and of the container (one level).
  virtual void ToggleChildren(bool active);
  virtual void InitBtns();
  // Screen points are pixels, y up. Down and up return true when a button took the touch.
  virtual bool OnTouchDown(engine::Vec2 position);
  virtual void OnTouchMove(const engine::Touch& touch);
  virtual bool OnTouchUp(engine::Vec2 position);

  // The first button whose object has that name; nullptr (and an error line) when none has.
  GuiButton* GetButtonByName(std::string_view name) const;

 protected:
  engine::GameObject& containerObject() const;

 private:
  void ToggleChildrenOf(engine::GameObject& holder, bool active);
};
