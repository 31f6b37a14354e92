/*
 * Keeps the press state and turns it into a tint on the target graphic. Pointer events and state
 * changes update the flags first and then call RefreshTint, which picks one colour, with disabled
 * taking precedence over pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  // Dropping the press here means that becoming interactable again under a held finger does not
  // bring back the pressed look.
  if (!interactable) pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = inside_ = true;
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  RefreshTint();
}

void Selectable::OnPointerInside(bool inside) {
  inside_ = inside;
  RefreshTint();
}

void Selectable::OnCreate() { RefreshTint(); }
void Selectable::OnEnabled() { RefreshTint(); }

void Selectable::OnDisabled() {
  pressed_ = false;
  // Sets normalColor directly, even when the widget is not interactable; OnEnabled picks the right
  // tint again.
  if (Graphic* g = TintedGraphic()) g->setTint(normalColor);
}

Graphic* Selectable::TintedGraphic() { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

void Selectable::RefreshTint() {
  Graphic* graphic = TintedGraphic();
  if (!graphic) return;
  if (!interactable_)
    graphic->setTint(disabledColor);
  else if (isPressed())
    graphic->setTint(pressedColor);
  else
    graphic->setTint(normalColor);
}

}  // namespace engine
