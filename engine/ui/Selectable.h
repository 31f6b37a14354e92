#pragma once

#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

// A widget that can be pressed. Its target graphic (the first graphic of its object unless set) is tinted
// normalColor, pressedColor while pressed with the pointer over it, or disabledColor when not interactable.
// A widget that is not interactable still catches pointers but does nothing with them.
class Selectable : public PointerTarget {
 public:
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Interactable, enabled and active.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  // Held down with the pointer over it.
  bool isPressed() const { return pressed_ && inside_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerInside(bool inside) override;
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  void RefreshTint();

 private:
  Graphic* TintedGraphic();

  bool interactable_ = true;
  bool pressed_ = false;
  bool inside_ = false;
};

}  // namespace engine
