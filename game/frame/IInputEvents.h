#pragma once

#include "engine/core/Input.h"

// A touch listener; each call returns true when it consumed the touch.
class IInputEvents {
 public:
  virtual ~IInputEvents() = default;
  virtual bool TouchBegan(const engine::Touch& touch) = 0;
  virtual bool TouchMoved(const engine::Touch& touch) = 0;
  virtual bool TouchEnded(const engine::Touch& touch) = 0;
};
