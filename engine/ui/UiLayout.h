#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// A rectangle of screen pixels, y up from the bottom.
struct ScreenRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  // Min edges inside, max edges outside.
  bool Contains(Vec2 p) const { return p.x >= xMin && p.x < xMax && p.y >= yMin && p.y < yMax; }
  ScreenRect Intersect(const ScreenRect& o) const;
  bool operator==(const ScreenRect&) const = default;
};

// Where a widget is: its rectangle in its own units (origin at its pivot) and how those units map to the
// screen (pixel = origin + local x scale).
struct LayoutBox {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 localMin{0, 0};
  Vec2 localMax{0, 0};

  Vec2 size() const { return localMax - localMin; }
  Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
  // The local point under a screen point; the origin when a scale is 0.
  Vec2 ToLocal(Vec2 screen) const;
  ScreenRect screenRect() const;
  // The box of a child placed by rect (none: the same box) with the child's local scale.
  LayoutBox Child(const RectTransform* rect, Vec2 localScale) const;
};

// The outermost canvas above (or on) the object; nullptr when it is not on a canvas.
Canvas* RootCanvasOf(const GameObject& object);
// The box of an object on a canvas, laid out for the canvas's current screen size; nullopt off a canvas.
std::optional<LayoutBox> LayoutOf(const GameObject& object);

}  // namespace engine
