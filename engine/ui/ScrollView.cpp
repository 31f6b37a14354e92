/*
 * Scrolls by changing only the content's anchoredPosition.y. Each operation measures the viewport
 * and content on screen, works in pixels there, and converts the move back to content units.
 * Nothing is cached between calls except the drag's starting point, so layout changes are picked
 * up at the next call.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<ScrollView::Rects> ScrollView::Measure() const {
  if (!content) return std::nullopt;
  const auto contentBox = LayoutOf(content->gameObject());
  const auto viewBox = LayoutOf(viewport ? viewport->gameObject() : gameObject());
  if (!contentBox || !viewBox) return std::nullopt;
  const float scaleY = content->transform().localScale().y;
  // The box's scale includes the content's own local scale, but anchoredPosition is in the
  // parent's units, so that factor is divided out: box scale 3 with local scale 1.5 gives 2 pixels
  // per unit. A zero or non-finite result would break the later divisions.
  const float perUnit = scaleY != 0 ? contentBox->scale.y / scaleY : 0;
  if (perUnit == 0 || !std::isfinite(perUnit)) return std::nullopt;
  return Rects{viewBox->screenRect(), contentBox->screenRect(), perUnit};
}

float ScrollView::PositionOf(const Rects& r) {
  const float hidden = r.content.height() - r.view.height();
  // Content no taller than the view has no scroll range to divide by, so the answer is just one
  // end or the other.
  if (hidden <= 0) return r.view.yMin > r.content.yMin ? 1.0f : 0.0f;
  return (r.view.yMin - r.content.yMin) / hidden;
}

float ScrollView::verticalNormalizedPosition() const {
  const auto rects = Measure();
  return rects ? PositionOf(*rects) : 0;
}

// Inverse of PositionOf: with a view 400 high and content 1000 high, 600 is hidden, so position
// 0.5 puts the content's bottom 300 pixels below the view's.
void ScrollView::MoveTo(float position, const Rects& rects) {
  const float hidden = rects.content.height() - rects.view.height();
  const float wantedBottom = rects.view.yMin - position * hidden;
  content->anchoredPosition.y += (wantedBottom - rects.content.yMin) / rects.pixelsPerContentUnit;
}

void ScrollView::setVerticalNormalizedPosition(float position) {
  const auto rects = Measure();
  if (!rects || !std::isfinite(position)) return;
  const float before = content->anchoredPosition.y;
  MoveTo(position, *rects);
  if (content->anchoredPosition.y != before) onValueChanged.Invoke(verticalNormalizedPosition());
}

float ScrollView::contentHeight() const {
  if (!content) return 0;
  const auto box = LayoutOf(content->gameObject());
  return box ? box->size().y : content->sizeDelta.y;
}

void ScrollView::setContentHeight(float height) {
  if (!content || !std::isfinite(height)) return;
  // Adding the difference also works for stretched anchors, where sizeDelta is not the whole
  // height.
  content->sizeDelta.y += height - contentHeight();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragStartY_ = content->anchoredPosition.y;
  dragStartPointer_ = event.position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto rects = Measure();
  if (!rects) return;
  const float before = content->anchoredPosition.y;
  // Measured from the drag's start rather than summed from deltas, so after a clamp the content
  // follows again only once the pointer has come back.
  content->anchoredPosition.y = dragStartY_ + (event.position.y - dragStartPointer_.y) / rects->pixelsPerContentUnit;
  if (movementType == MovementType::Clamped)
    if (const auto moved = Measure()) {
      // For content that fits, position 1 lines up the tops, which pins a short list to the top of
      // the view.
      const bool fits = moved->content.height() <= moved->view.height();
      const float position = PositionOf(*moved);
      if (fits)
        MoveTo(1, *moved);
      else if (position < 0 || position > 1)
        MoveTo(Clamp01(position), *moved);
    }
  if (content->anchoredPosition.y != before) onValueChanged.Invoke(verticalNormalizedPosition());
}

}  // namespace engine
