/*
 * Both presets overwrite all five layout fields.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::AnchorTo(Vec2 parentPoint, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = parentPoint;
  anchoredPosition = position;
  sizeDelta = size;
}

// The pivot is central, so unequal margins shift it by half their difference: left 10 and right 30
// give width -40 and x -10.
void RectTransform::Stretch(Vec2 minMargin, Vec2 maxMargin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(minMargin.x + maxMargin.x), -(minMargin.y + maxMargin.y)};
  anchoredPosition = {(minMargin.x - maxMargin.x) * 0.5f, (minMargin.y - maxMargin.y) * 0.5f};
}

}  // namespace engine
