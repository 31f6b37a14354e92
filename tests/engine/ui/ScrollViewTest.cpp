#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

// A viewport 200 x 200 at the centre (x 170..370, y 380..580) over a content 600 tall hung from its top.
class ScrollViewTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject& view = Panel("list", {0.5f, 0.5f}, {0, 0}, {200, 200}).gameObject();
    mask_ = &view.AddComponent<RectMask>();
    scroll_ = &view.AddComponent<ScrollView>();
    GameObject& content = Widget("content", {0.5f, 1}, {0, 0}, {200, 600}, &view);
    scroll_->content = &Rect(content);
    scroll_->onValueChanged.AddListener([this](float) { ++changes_; });
  }
  float ContentTop() { return LayoutOf(scroll_->content->gameObject())->screenRect().yMax; }

  RectMask* mask_ = nullptr;
  ScrollView* scroll_ = nullptr;
  int changes_ = 0;
};

TEST_F(ScrollViewTest, TheNormalisedPositionMovesTheContentAndIsNotClamped) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);  // top at the top
  EXPECT_FLOAT_EQ(scroll_->contentHeight(), 600);
  struct Case {
    float position, contentTop;
  };
  for (const Case& c : {Case{0, 980}, Case{0.5f, 780}, Case{1.175f, 510}, Case{-0.2f, 1060}}) {
    SCOPED_TRACE(c.position);
    scroll_->setVerticalNormalizedPosition(c.position);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.position, 1e-5f);
    EXPECT_NEAR(ContentTop(), c.contentTop, 1e-3f);
  }
  EXPECT_EQ(changes_, 4);
  scroll_->setContentHeight(100);
  EXPECT_FLOAT_EQ(scroll_->contentHeight(), 100);
}

TEST_F(ScrollViewTest, DraggingScrollsWithinTheEndsUnlessUnrestricted) {
  Press({270, 400});
  MoveTo({270, 405});  // under the threshold
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
  MoveTo({270, 420});  // the drag starts here
  MoveTo({270, 520});  // 100 up: a quarter of the 400 hidden
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.75f, 1e-5f);
  MoveTo({270, 1200});
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0, 1e-5f);
  Release({270, 1200});
  EXPECT_GE(changes_, 2);

  // Down from the top: clamped it stays at 1, unrestricted it goes beyond.
  for (auto [type, expected] :
       {std::pair{ScrollView::MovementType::Clamped, 1.0f}, std::pair{ScrollView::MovementType::Unrestricted, 1.1f}}) {
    scroll_->setVerticalNormalizedPosition(1);
    scroll_->movementType = type;
    Press({270, 500});
    MoveTo({270, 480});
    MoveTo({270, 440});
    Release({270, 440});
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), expected, 1e-5f);
  }
}

TEST_F(ScrollViewTest, ItsButtonsClickOnATapButNotWhenTheListIsDragged) {
  // The first row: y 530..580.
  GameObject& row = Panel("row", {0.5f, 1}, {0, 0}, {200, 50}, &scroll_->content->gameObject()).gameObject();
  Button& button = row.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Tap({270, 555});
  EXPECT_EQ(clicks, 1);
  Press({270, 555});
  MoveTo({270, 580});
  EXPECT_FALSE(button.isPressed());
  MoveTo({270, 555});
  Release({270, 555});
  EXPECT_EQ(clicks, 1);
  // Scrolled just above the viewport (y 580..630), the row is clipped away: a tap on it reaches nothing.
  scroll_->setVerticalNormalizedPosition(0.875f);
  EXPECT_NEAR(LayoutOf(row)->screenRect().yMin, 580, 1e-3f);
  EXPECT_EQ(CanvasInput::Raycast(*world_, {270, 600}), nullptr);
  mask_->setEnabled(false);
  EXPECT_NE(CanvasInput::Raycast(*world_, {270, 600}), nullptr);
}

}  // namespace
}  // namespace engine
