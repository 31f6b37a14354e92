#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// One pointer's news for a widget, in screen pixels (y up).
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the last event of this pointer
};

// Base of widgets that take pointers (see CanvasInput). A touch that begins on a raycast target goes to
// the nearest press target and the nearest drag target at or above that graphic's object.
class PointerTarget : public Component {
 public:
  PointerTarget();
  ~PointerTarget() override;

  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // False: the drag starts with the press, not after the pointer has moved CanvasInput::kDragThreshold.
  virtual bool UsesDragThreshold() const { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Released over the target that was pressed, the press not taken over by a drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // While pressed: the pointer went off the target (false) or back onto it (true).
  virtual void OnPointerInside(bool /*inside*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

  // Unique per target made in this process, so a stale reference is never mistaken for a new target.
  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_;
};

}  // namespace engine
