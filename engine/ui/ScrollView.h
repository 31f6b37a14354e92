#pragma once

#include <optional>

#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class RectTransform;

// A vertical list: the content rectangle moves up and down behind the viewport (its own rectangle unless
// set; put a RectMask on the viewport to clip the content) when dragged. verticalNormalizedPosition is 1
// with the content's top at the viewport's top and 0 with its bottom at the viewport's bottom; setting it
// moves the content there and is never clamped (1.175 puts the content below the top position). A drag
// stays within 0..1 when movementType is Clamped. onValueChanged runs with the position whenever the
// content is moved by a drag or by the setter. No inertia: the content stops when the pointer lifts.
class ScrollView : public PointerTarget {
 public:
  enum class MovementType { Unrestricted, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;
  MovementType movementType = MovementType::Clamped;
  UiEvent<float> onValueChanged;

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float position);
  // The content's height in its own units; setting it changes the content's sizeDelta.
  float contentHeight() const;
  void setContentHeight(float height);

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  struct Rects {
    ScreenRect view;
    ScreenRect content;
    float pixelsPerContentUnit;  // along y, in the content's parent
  };
  std::optional<Rects> Measure() const;
  // Places the content at a normalised position, without telling the listeners.
  void MoveTo(float position, const Rects& rects);
  static float PositionOf(const Rects& rects);

  float dragStartY_ = 0;
  Vec2 dragStartPointer_;
};

}  // namespace engine
