#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Places a widget inside its parent's rectangle (the canvas for a top panel), in canvas units: pixels of
// the canvas's reference screen (540 x 960), y up.
//   anchorMin, anchorMax: corners of the anchor box as fractions of the parent (equal: a fixed point;
//                         (0, 0) and (1, 1): stretched over the whole parent).
//   pivot:                the point of this rectangle (0..1 from its bottom left) that anchoredPosition moves.
//   anchoredPosition:     the pivot's offset from the anchor box's matching point.
//   sizeDelta:            the size beyond the anchor box (the plain size for a fixed anchor).
// The object's local scale scales the rectangle (and its children) about the pivot; its transform's position
// and rotation are not used.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Fixes the rectangle to one corner or edge point of the parent: anchors and pivot at that point.
  void AnchorTo(Vec2 parentPoint, Vec2 position, Vec2 size);
  // Stretches it over the parent, inset by the margins (left, bottom) and (right, top).
  void Stretch(Vec2 minMargin = {0, 0}, Vec2 maxMargin = {0, 0});
};

}  // namespace engine
