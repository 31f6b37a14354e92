#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class PointerTarget;
class World;

// Pointer handling of the canvases, from engine::Input's touches:
// - a touch that begins on a raycast target (the topmost: canvases by sortingOrder, then drawing order,
//   inside the masks above it) presses the nearest press target at or above it (a button, a slider) and
//   picks the nearest drag target (a scroll view, a slider);
// - released over the same press target, the press is a click; released elsewhere or cancelled, it is not;
// - moved kDragThreshold pixels from where it began, the drag target starts dragging; if that is not the
//   pressed target, the press is released without a click (a list scrolled from one of its buttons);
// - a finger that disappears without ending is cancelled.
// A touch that began on a raycast target belongs to the canvas: OwnsTouch tells the game's own touch
// dispatch to leave it alone.
class CanvasInput {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  // This frame's touches from engine::Input, once a frame; every canvas asks on its OnFrame.
  static void ProcessFrame(World& world);
  // Hands touches to the widgets of the world's canvases (the frame's, or a test's own).
  static void Process(World& world, const std::vector<Touch>& touches, Vec2 screenSize);

  // True while the finger's touch, having begun on a canvas raycast target, is down, and in the frame it
  // ends. Processes this frame's touches first if no canvas has yet.
  static bool OwnsTouch(World& world, int fingerId);
  // The topmost raycast target under a screen point; nullptr when none.
  static Graphic* Raycast(World& world, Vec2 screenPoint);
  static bool IsPointerOverWidget(World& world, Vec2 screenPoint) { return Raycast(world, screenPoint) != nullptr; }

  // Forgets every finger (a scene change), without telling the widgets.
  static void Reset();

  // Pointer targets register themselves for their lifetime.
  static void Track(PointerTarget& target);
  static void Untrack(PointerTarget& target);
};

}  // namespace engine
