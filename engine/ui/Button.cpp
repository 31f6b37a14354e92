#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
