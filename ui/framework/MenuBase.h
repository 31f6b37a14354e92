#pragma once

#include "engine/core/Component.h"

// Base of the sprite screens. Minimal until the screen framework is built.
class MenuBase : public engine::Component {
 public:
  // Enables or disables the screen's internet-only buttons.
  virtual void OnInternetChanged(bool /*connected*/) {}
};
