/*
 * Checks where rectangles end up on the screen, as LayoutOf computes them from anchors, offsets,
 * parents, local scale and the canvas's scale factor. Most checks compare numbers without drawing;
 * the last test draws one panel to see that the pixels agree with the layout. Rectangles are xMin,
 * yMin, xMax, yMax in pixels from the bottom left.
 */
#include "engine/ui/UiLayout.h"
#include "tests/engine/render/SoftwareScreen.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

using CanvasLayoutTest = CanvasFixture;

// The anchor point serves as the pivot too. For "top right" the panel's own top right corner sits
// at (540 - 10, 960 - 20) = (530, 940), and the size extends left and down from there to (430,
// 890).
TEST_F(CanvasLayoutTest, PanelsAnchorToTheScreensCornersAndEdges) {
  struct Case {
    const char* name;
    Vec2 point, position, size;
    ScreenRect expected;
  };
  const Case cases[] = {
      {"bottom left", {0, 0}, {10, 20}, {100, 50}, {10, 20, 110, 70}},
      {"top right", {1, 1}, {-10, -20}, {100, 50}, {430, 890, 530, 940}},
      {"top left", {0, 1}, {0, 0}, {100, 50}, {0, 910, 100, 960}},
      {"bottom right", {1, 0}, {0, 0}, {100, 50}, {440, 0, 540, 50}},
      {"centre", {0.5f, 0.5f}, {0, 100}, {100, 50}, {220, 555, 320, 605}},
      {"top edge", {0.5f, 1}, {0, 0}, {200, 100}, {170, 860, 370, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = Widget(c.name, c.point, c.position, c.size);
    EXPECT_EQ(LayoutOf(o)->screenRect(), c.expected);
  }
}

TEST_F(CanvasLayoutTest, StretchedPanelsFollowTheScreenAndTheCanvasScales) {
  GameObject& bar = Widget("bar", {}, {}, {});
  Rect(bar).Stretch({10, 0}, {10, 900});  // a strip along the bottom
  // The margins are left and bottom, then right and top: 540 - 10 = 530 and 960 - 900 = 60.
  EXPECT_EQ(LayoutOf(bar)->screenRect(), (ScreenRect{10, 0, 530, 60}));
  GameObject& corner = Widget("corner", {1, 1}, {-10, -10}, {100, 50});

  // The reference screen doubled: every size and offset doubles.
  canvas_->setScreenSize({1080, 1920});
  EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 2);
  EXPECT_EQ(LayoutOf(bar)->screenRect(), (ScreenRect{20, 0, 1060, 120}));
  EXPECT_EQ(LayoutOf(corner)->screenRect(), (ScreenRect{860, 1800, 1060, 1900}));
  // A wider screen, matched half by width and half by height.
  canvas_->setScreenSize({1080, 960});
  // Width alone would give 2 and height alone 1. The halfway match is their geometric mean, about
  // 1.414, not the average 1.5.
  EXPECT_NEAR(canvas_->scaleFactor(), std::sqrt(2.0f), 1e-5f);
  canvas_->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 1);
}

TEST_F(CanvasLayoutTest, ChildrenArePlacedInTheirParentAndScaledAboutItsPivot) {
  GameObject& dialog = Widget("dialog", {0.5f, 0.5f}, {0, 0}, {200, 100});
  GameObject& ok = Widget("ok", {1, 0}, {-5, 5}, {40, 20}, &dialog);  // pivot at its own bottom right
  EXPECT_EQ(LayoutOf(ok)->screenRect(), (ScreenRect{325, 435, 365, 455}));
  dialog.transform().setLocalScale({0.5f, 0.5f, 1});  // the dialog shrinks about its centre
  EXPECT_EQ(LayoutOf(dialog)->screenRect(), (ScreenRect{220, 455, 320, 505}));
  // The child's offset shrinks with its size: its right edge is 320 - 2.5 and its bottom 455 +
  // 2.5.
  EXPECT_EQ(LayoutOf(ok)->screenRect(), (ScreenRect{297.5f, 457.5f, 317.5f, 467.5f}));
  GameObject& loose = world_->CreateObject("loose");
  EXPECT_FALSE(LayoutOf(loose).has_value());
}

TEST_F(CanvasLayoutTest, AnAnchoredPanelIsDrawnInItsCorner) {
  SoftwareScreen screen;
  Panel("corner", {1, 1}, {0, 0}, {100, 50}).color = {0, 1, 0, 1};
  screen.Draw(*world_);
  EXPECT_EQ(screen.At(500, 930).g, 255);
  EXPECT_EQ(screen.At(430, 930).g, 0);
  EXPECT_EQ(screen.At(500, 900).g, 0);
  // The screen is local and goes before TearDown runs, so the world must be dropped here first.
  world_.reset();
}

}  // namespace
}  // namespace engine
