/*
 * Maps between a pointer position, a normalised position and a value. Pointer input goes through
 * SetFromPointer, setNormalizedValue and setValue, which stores the number, moves the fill and
 * handle, and notifies listeners. The visuals are refreshed on creation and on each set, so
 * writing the range or direction fields alone does not move them.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::Clamped(float v) const {
  // The limits are ordered first because minValue may be the larger one, for a slider that counts
  // down.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  const float before = value();
  SetValueWithoutNotify(v);
  // Compares clamped values, not stored ones: at 1 in a range of 0 to 1, setting 5 notifies
  // nobody.
  if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
  // Kept as given: the range may still change (a scene sets the value before the range).
  value_ = std::isfinite(v) ? v : minValue;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(Lerp(minValue, maxValue, Clamp01(t))); }

void Slider::OnCreate() {
  Selectable::OnCreate();
  UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  const auto box = LayoutOf(gameObject());
  if (!box) return;
  const ScreenRect rect = box->screenRect();
  const bool vertical = Vertical(direction);
  const float length = vertical ? rect.height() : rect.width();
  if (length <= 0) return;
  float t = vertical ? (screenPoint.y - rect.yMin) / length : (screenPoint.x - rect.xMin) / length;
  // RightToLeft, 200 pixels wide, touched 50 from the left: 0.25 becomes 0.75.
  if (Reversed(direction)) t = 1 - t;
  setNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical = Vertical(direction), reversed = Reversed(direction);
  // Picks the coordinate along the slider, so the anchors across it keep their settings.
  auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
  if (fillRect) {
    // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1.
    axis(fillRect->anchorMin) = reversed ? 1 - t : 0;
    axis(fillRect->anchorMax) = reversed ? 1 : t;
  }
  if (handleRect) axis(handleRect->anchorMin) = axis(handleRect->anchorMax) = reversed ? 1 - t : t;
}

}  // namespace engine
