/*
 * Computes where UI objects lie on the screen. LayoutOf climbs from an object to its outermost
 * canvas, then steps back down with LayoutBox::Child, each step turning a parent's box into its
 * child's. Boxes hold local units around the pivot, which ToScreen, ToLocal and screenRect
 * convert.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  ScreenRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
  // Rectangles that do not overlap collapse to zero width or height, so Contains accepts no point.
  if (r.xMax < r.xMin) r.xMax = r.xMin;
  if (r.yMax < r.yMin) r.yMax = r.yMin;
  return r;
}

Vec2 LayoutBox::ToLocal(Vec2 screen) const {
  return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0, scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
}

ScreenRect LayoutBox::screenRect() const {
  const Vec2 a = ToScreen(localMin), b = ToScreen(localMax);
  // A negative scale swaps the corners, so they are sorted again.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

LayoutBox LayoutBox::Child(const RectTransform* rect, Vec2 localScale) const {
  // localScale is ignored in this case too.
  if (!rect) return *this;
  const Vec2 parentSize = size();
  const Vec2 anchorLow = localMin + Mul(rect->anchorMin, parentSize);
  const Vec2 anchorHigh = localMin + Mul(rect->anchorMax, parentSize);
  // With a parent spanning 0 to 100, anchors and pivot at 0.5, no offset and sizeDelta 40,
  // childSize is 40, the pivot lands at 50 and the local range is -20 to 20.
  const Vec2 childSize = anchorHigh - anchorLow + rect->sizeDelta;
  const Vec2 pivotAt = anchorLow + Mul(anchorHigh - anchorLow, rect->pivot) + rect->anchoredPosition;
  LayoutBox child;
  child.origin = ToScreen(pivotAt);
  child.scale = Mul(scale, localScale);
  child.localMin = Mul(rect->pivot, childSize) * -1.0f;
  child.localMax = Mul(Vec2{1 - rect->pivot.x, 1 - rect->pivot.y}, childSize);
  return child;
}

Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

std::optional<LayoutBox> LayoutOf(const GameObject& object) {
  // The object and its ancestors, up to the outermost canvas.
  std::vector<const GameObject*> chain;
  size_t canvasAt = 0;
  Canvas* canvas = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
      // A canvas found higher up replaces a nested one.
      canvas = c;
      canvasAt = chain.size() - 1;
    }
  }
  if (!canvas) return std::nullopt;
  LayoutBox box = canvas->RootBox();
  // Starts just below the canvas, whose own box is RootBox, and ends at the object itself, index
  // 0.
  for (size_t i = canvasAt; i-- > 0;) {
    const GameObject& o = *chain[i];
    box = box.Child(o.GetComponent<RectTransform>(), o.transform().localScale().xy());
  }
  return box;
}

}  // namespace engine
