#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/render/SoftwareScreen.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

// A 100 x 50 button at the centre of the screen (x 220..320, y 455..505).
class ButtonTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    image_ = &Panel("button", {0.5f, 0.5f}, {0, 0}, {100, 50});
    button_ = &image_->gameObject().AddComponent<Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
  }

  static constexpr Vec2 kOn{270, 480}, kAlsoOn{300, 500}, kOff{270, 600};
  UiImage* image_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonTest, AClickNeedsPressAndReleaseOnTheButton) {
  struct Case {
    const char* name;
    Vec2 press, release;
    int clicks;
  };
  const Case cases[] = {
      {"tap", kOn, kOn, 1},
      {"moved within the button", kOn, kAlsoOn, 1},
      {"released off it", kOn, kOff, 0},
      {"pressed off it", kOff, kOn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    Press(c.press);
    MoveTo(c.release);
    Release(c.release);
    EXPECT_EQ(clicks_, c.clicks);
  }
  // Moved off and back on before the release still clicks.
  clicks_ = 0;
  Press(kOn);
  MoveTo(kOff);
  MoveTo(kOn);
  Release(kOn);
  EXPECT_EQ(clicks_, 1);
  // A cancelled touch, or one that vanishes, never clicks.
  Press(kOn);
  Send(0, kOn, TouchPhase::Canceled);
  Press(kOn);
  CanvasInput::Process(*world_, {}, kScreen);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, ListenersCanBeReplacedAndRemoved) {
  std::vector<char> calls;
  button_->onClick.RemoveAllListeners();
  button_->onClick.AddListener([&] { calls.push_back('a'); });
  const int b = button_->onClick.AddListener([&] { calls.push_back('b'); });
  Tap(kOn);
  button_->onClick.RemoveListener(b);
  Tap(kOn);
  EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'a'}));

  // A listener that replaces the list mid-click: the old list finishes this click, the new one runs next.
  calls.clear();
  button_->onClick.ReplaceListeners([&] {
    calls.push_back('r');
    button_->onClick.ReplaceListeners([&] { calls.push_back('n'); });
  });
  button_->onClick.AddListener([&] { calls.push_back('s'); });
  Tap(kOn);
  Tap(kOn);
  EXPECT_EQ(calls, (std::vector<char>{'r', 's', 'n'}));
  button_->onClick.RemoveAllListeners();
  Tap(kOn);
  EXPECT_EQ(button_->onClick.listenerCount(), 0);
}

TEST_F(ButtonTest, ANonInteractableButtonTakesTheTouchButDoesNotClick) {
  button_->setInteractable(false);
  Tap(kOn);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(image_->tint(), button_->disabledColor);
  // Turned off during the press: the release does not click either.
  button_->setInteractable(true);
  Press(kOn);
  button_->setInteractable(false);
  Release(kOn);
  EXPECT_EQ(clicks_, 0);
  // Inactive: not there at all.
  button_->setInteractable(true);
  button_->gameObject().SetActive(false);
  Tap(kOn);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(CanvasInput::Raycast(*world_, kOn), nullptr);
}

TEST_F(ButtonTest, PressedButtonsAreTintedWhileThePointerIsOnThem) {
  SoftwareScreen screen;
  auto centre = [&] {
    screen.Draw(*world_);
    return screen.At(270, 480).r;
  };
  EXPECT_EQ(centre(), 255);
  Press(kOn);
  EXPECT_TRUE(button_->isPressed());
  EXPECT_NEAR(centre(), 199, 1);  // pressedColor 0.78
  MoveTo(kOff);
  EXPECT_EQ(centre(), 255);
  MoveTo(kOn);
  EXPECT_NEAR(centre(), 199, 1);
  Release(kOn);
  EXPECT_EQ(centre(), 255);
  world_.reset();
}

TEST_F(ButtonTest, TheGameCanTellThatATouchBelongsToTheCanvas) {
  CanvasInput::Process(*world_, {Touch{1, kOn, {}, TouchPhase::Began}, Touch{2, kOff, {}, TouchPhase::Began}}, kScreen);
  EXPECT_TRUE(CanvasInput::OwnsTouch(*world_, 1));
  EXPECT_FALSE(CanvasInput::OwnsTouch(*world_, 2));
  EXPECT_TRUE(CanvasInput::IsPointerOverWidget(*world_, kAlsoOn));
  // Still the canvas's in the frame it ends, even off the widget; gone the frame after.
  CanvasInput::Process(*world_, {Touch{1, kOff, {}, TouchPhase::Ended}}, kScreen);
  EXPECT_TRUE(CanvasInput::OwnsTouch(*world_, 1));
  CanvasInput::Process(*world_, {}, kScreen);
  EXPECT_FALSE(CanvasInput::OwnsTouch(*world_, 1));
  // A panel without a button catches touches too (a dialog's background).
  Panel("background", {0, 0}, {0, 0}, {100, 100});
  Press({50, 50}, 3);
  EXPECT_TRUE(CanvasInput::OwnsTouch(*world_, 3));
}

TEST_F(ButtonTest, TheTopmostCanvasTakesThePointer) {
  Canvas& popup = AddCanvas("Popup", 5);
  GameObject& cover = world_->CreateObject("cover", &popup.gameObject());
  cover.AddComponent<RectTransform>().Stretch();
  UiImage& coverImage = cover.AddComponent<UiImage>();
  Button& ok = cover.AddComponent<Button>();
  int okClicks = 0;
  ok.onClick.AddListener([&] { ++okClicks; });
  Tap(kOn);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(clicks_, 0);
  popup.sortingOrder = -1;
  Tap(kOn);
  EXPECT_EQ(clicks_, 1);
  // A widget that is no raycast target lets the pointer through.
  popup.sortingOrder = 5;
  coverImage.raycastTarget = false;
  Tap(kOn);
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(okClicks, 1);
}

TEST_F(ButtonTest, AButtonDestroyedDuringItsPressIsForgotten) {
  Press(kOn);
  world_->DestroyImmediate(button_->gameObject());
  Release(kOn);
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace engine
