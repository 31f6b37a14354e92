#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable widget: a press and a release over it, while interactable, run its click listeners.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  // A click from code: the listeners run when it is interactable.
  void Click();
};

}  // namespace engine
