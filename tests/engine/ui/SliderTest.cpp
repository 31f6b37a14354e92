#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

// A slider 200 wide at the centre of the screen (x 170..370, y 470..490) from 10 to 20, with a fill
// and a handle.
class SliderTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject& o = Panel("slider", {0.5f, 0.5f}, {0, 0}, {200, 20}).gameObject();
    slider_ = &o.AddComponent<Slider>();
    slider_->minValue = 10;
    slider_->maxValue = 20;
    slider_->fillRect = &Rect(Widget("fill", {0, 0}, {0, 0}, {0, 0}, &o));
    slider_->handleRect = &Rect(Widget("handle", {0, 0}, {0, 0}, {10, 20}, &o));
    slider_->onValueChanged.AddListener([this](float v) { changes_.push_back(v); });
  }
  static Vec2 Along(float t) { return {170 + 200 * t, 480}; }

  Slider* slider_ = nullptr;
  std::vector<float> changes_;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  Press(Along(0.25f));
  EXPECT_FLOAT_EQ(slider_->value(), 12.5f);
  MoveTo(Along(0.75f));  // no threshold: the value follows at once
  EXPECT_FLOAT_EQ(slider_->value(), 17.5f);
  MoveTo({Along(1.5f).x, 700});  // beyond the end and off the slider
  EXPECT_FLOAT_EQ(slider_->value(), 20);
  Release({Along(1.5f).x, 700});
  EXPECT_EQ(changes_, (std::vector<float>{12.5f, 17.5f, 20}));
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1);
  EXPECT_EQ(slider_->fillRect->anchorMax.x, 1);
  EXPECT_EQ(slider_->handleRect->anchorMin.x, 1);
  // A press elsewhere does not move it.
  Press({100, 100});
  MoveTo(Along(0.5f));
  EXPECT_FLOAT_EQ(slider_->value(), 20);
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndReported) {
  slider_->wholeNumbers = true;
  slider_->setValue(14.6f);
  EXPECT_FLOAT_EQ(slider_->value(), 15);
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax.x, 0.5f);
  slider_->setValue(99);
  slider_->setValue(25);  // still 20: no change reported
  slider_->SetValueWithoutNotify(10);
  EXPECT_EQ(changes_, (std::vector<float>{15, 20}));
  EXPECT_FLOAT_EQ(slider_->value(), 10);
  slider_->direction = SliderDirection::RightToLeft;
  Press(Along(0.2f));
  EXPECT_FLOAT_EQ(slider_->value(), 18);
  slider_->setInteractable(false);
  MoveTo(Along(0.9f));
  EXPECT_FLOAT_EQ(slider_->value(), 18);
}

}  // namespace
}  // namespace engine
