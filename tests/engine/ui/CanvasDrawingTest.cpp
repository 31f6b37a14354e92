/*
 * Draws canvases into a software screen and checks the pixels that come out. Each test builds
 * widgets with the fixture, calls Draw, then samples single points with At or counts light pixels
 * in a rectangle with Count. Coordinates are screen pixels with y upwards, the same as in the
 * layout, so the expected areas follow from the widgets' anchors and sizes.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "tests/engine/render/SoftwareScreen.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

class CanvasDrawingTest : public CanvasFixture {
 protected:
  void TearDown() override {
    CanvasFixture::TearDown();  // the world goes before the screen's renderer
  }
  // The button's blue, about (51, 102, 204), fails on red and green, so over the button only
  // lettering is counted.
  static bool Whiteish(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

  // A derived class's members are destroyed before its base's, so the world has to be gone by the
  // end of TearDown.
  SoftwareScreen screen_;
};

TEST_F(CanvasDrawingTest, AButtonWithALabelIsDrawnOverTheScene) {
  // A white sprite filling the middle of the world, under the canvas.
  GameObject& cam = world_->CreateObject("Camera");
  cam.transform().setLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
  SpriteRenderer& backdrop = world_->CreateObject("backdrop").AddComponent<SpriteRenderer>();
  backdrop.sprite = std::make_shared<Sprite>("white", SolidImage(300, 300, {255, 255, 255, 255}), 100.0f);

  UiImage& play = Panel("play", {0.5f, 0.5f}, {0, 0}, {200, 80});
  play.color = {0.2f, 0.4f, 0.8f, 1};
  play.gameObject().AddComponent<Button>();
  GameObject& label = Widget("label", {0, 0}, {0, 0}, {0, 0}, &play.gameObject());
  Rect(label).Stretch();
  UiText& text = label.AddComponent<UiText>();
  text.text = "PLAY";
  text.fontSize = 40;
  text.alignment = TextAlignment::MiddleCenter;

  screen_.Draw(*world_);
  // The button covers x 170..370, y 440..520, so this point is 5 pixels inside its lower left
  // corner. Red is 0.2 * 255 = 51 and blue 0.8 * 255 = 204; white here would mean the sprite came
  // out on top.
  const SDL_Color corner = screen_.At(175, 445);
  EXPECT_NEAR(corner.r, 51, 1);
  EXPECT_NEAR(corner.b, 204, 1);
  EXPECT_TRUE(Whiteish(screen_.At(400, 480)));  // the sprite beside it
  const int lettering = screen_.Count(220, 460, 320, 500, Whiteish);
  EXPECT_GT(lettering, 200);
  EXPECT_EQ(screen_.Count(170, 440, 210, 520, Whiteish), 0);  // centred: nothing at the left end
}

TEST_F(CanvasDrawingTest, TextSitsWhereItsAlignmentSays) {
  GameObject& box = Widget("box", {0.5f, 0.5f}, {0, 0}, {400, 300});  // x 70..470, y 330..630
  UiText& text = box.AddComponent<UiText>();
  text.text = "Hi";
  text.fontSize = 30;
  struct Case {
    TextAlignment alignment;
    int x0, y0;  // the 100 x 60 corner of the box the text must be in
  };
  for (const Case& c : {Case{TextAlignment::UpperLeft, 70, 570}, Case{TextAlignment::LowerRight, 370, 330},
                        Case{TextAlignment::MiddleCenter, 220, 450}}) {
    text.alignment = c.alignment;
    screen_.Draw(*world_);
    const int all = screen_.Count(0, 0, 540, 960, Whiteish);
    // Without this an undrawn text would pass the next check with 0 equal to 0.
    EXPECT_GT(all, 50);
    // Equal counts mean that no light pixel lies outside the expected corner.
    EXPECT_EQ(screen_.Count(c.x0, c.y0, c.x0 + 100, c.y0 + 60, Whiteish), all) << static_cast<int>(c.alignment);
  }
}

TEST_F(CanvasDrawingTest, LongTextWrapsInsideItsWidth) {
  GameObject& box = Widget("box", {0.5f, 0.5f}, {0, 0}, {200, 400});  // x 170..370
  UiText& text = box.AddComponent<UiText>();
  text.text = "one two three four five six seven eight nine ten";
  text.fontSize = 24;
  screen_.Draw(*world_);
  EXPECT_GT(screen_.Count(170, 330, 370, 630, Whiteish), 100);
  // Everything right of the box must stay empty; the same area fills up once wrapping is off.
  EXPECT_EQ(screen_.Count(370, 0, 540, 960, Whiteish), 0);
  text.wrap = false;
  screen_.Draw(*world_);
  EXPECT_GT(screen_.Count(370, 0, 540, 960, Whiteish), 0);
}

TEST_F(CanvasDrawingTest, CanvasesAreDrawnBySortingOrder) {
  Canvas& over = AddCanvas("Over", 1);
  GameObject& red = world_->CreateObject("red", &over.gameObject());
  red.AddComponent<RectTransform>().Stretch();
  red.AddComponent<UiImage>().color = {1, 0, 0, 1};
  Panel("green", {0.5f, 0.5f}, {0, 0}, {100, 100}).color = {0, 1, 0, 1};
  screen_.Draw(*world_);
  // The centre lies under both the full-screen red and the green square at x 220..320, y 430..530,
  // so its colour tells which canvas came last. The fixture's canvas has order 0, between the 1
  // and the -1 tried here.
  EXPECT_EQ(screen_.At(270, 480).r, 255);
  over.sortingOrder = -1;
  screen_.Draw(*world_);
  EXPECT_EQ(screen_.At(270, 480).g, 255);
  // Outside the green square the red still shows, so its canvas was moved behind and not dropped.
  EXPECT_EQ(screen_.At(10, 10).r, 255);
}

}  // namespace
}  // namespace engine
