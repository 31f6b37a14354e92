#pragma once

#include "engine/core/Component.h"

class MenuBase;

// Sits next to a screen's transition animator: the events on the last frames of the in and out clips call
// these, and it tells the screen.
class GuiTransitionAnimator : public engine::Component {
 public:
  MenuBase* menuListener = nullptr;

  void OnFinishInTransition();
  void OnFinishOutTransition();

  const engine::MethodTable& methods() const override;
};
