#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, set by pressing or dragging along the slider's rectangle (the
// pointer's place along it, in its direction, is the normalised value). The fill rectangle's anchors run
// from the start to the value and the handle's anchors sit at the value. onValueChanged runs whenever the
// value changes, from the pointer or from setValue.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  UiEvent<float> onValueChanged;

  // Within the range (rounded with wholeNumbers).
  float value() const { return Clamped(value_); }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  bool HandlesDrag() const override { return true; }
  bool UsesDragThreshold() const override { return false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnCreate() override;

 private:
  float Clamped(float value) const;
  void SetFromPointer(Vec2 screenPoint);
  void UpdateVisuals();

  float value_ = 0;
};

}  // namespace engine
