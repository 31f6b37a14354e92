/*
 * Checks when requested pop-ups appear, wait and go away. A request shows at once if nothing else
 * is up; otherwise it waits in the manager's pending queue until the current one closes. Closing
 * the last one starts a shrink animation and a delayed SwitchOff, and most tests here step frames
 * to land just before or after such a delay. One pop-up object serves every request, so its
 * buttons and texts must be set afresh each time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/GuiPopup.h"

namespace {

class PopupQueueTest : public UiFixture {
 protected:
  // Main is put on top because requests are held back while Gameplay is the current screen.
  PopupQueueTest() {
    AddScreen("Main");
    AddScreen("Gameplay");
    popup_ = &AddPopupFromTemplate();
    Start();
    gui->PushMenu("Main");
  }

  void Request(const std::string& title, Popup::Type type = Popup::CONFIRM) {
    gui->AddPopup(Popup(
        type, title, "Some words to show", "Ok", [] {}, "Back", nullptr));
  }
  // Gives "-" when no pop-up is up, including while the closed one is still shrinking.
  std::string Shown() const { return popup_->IsShowing() && popup_->info ? popup_->info->title : "-"; }
  bool CameraOn() const { return popup_->popupCamera->gameObject().activeSelf(); }
  // Adding 0.5 rounds to the nearest whole frame, so 0.3 s is 9 frames even if the product falls
  // just under 9.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }

  GuiPopup* popup_ = nullptr;
};

TEST_F(PopupQueueTest, TheFirstRequestShowsAtOnceAndTheNextWhenItCloses) {
  EXPECT_FALSE(CameraOn());
  Request("first");
  Request("second");
  EXPECT_EQ(Shown(), "first");
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(popup_->title->text, "first");
  // Only "second" is pending: a request leaves the queue when it is shown.
  EXPECT_EQ(gui->pendingPopups.size(), 1u);
  gui->CloseCurrentPopup();
  EXPECT_EQ(Shown(), "second");  // straight on, no switch-off in between
  EXPECT_FALSE(popup_->IsInvoking("SwitchOff"));
  gui->CloseCurrentPopup();
  EXPECT_EQ(Shown(), "-");
  Seconds(0.3f);
  EXPECT_TRUE(CameraOn());  // still shrinking away
  Seconds(0.2f);
  EXPECT_FALSE(CameraOn());
  EXPECT_FALSE(popup_->info.has_value());
  // The switch-off also drops the button's action, so nothing captured by a finished request stays
  // behind.
  EXPECT_FALSE(popup_->okBtn->simpleAction);
  EXPECT_FALSE(popup_->okBtn->renderer()->enabled());
}

TEST_F(PopupQueueTest, ARequestRightAfterTheLastCloseIsNotSwitchedOff) {
  Request("first");
  gui->CloseCurrentPopup();
  Seconds(0.1f);
  Request("late");
  // Long enough to pass the moment when the first close would have switched the pop-up off.
  Seconds(1);
  EXPECT_EQ(Shown(), "late");
  EXPECT_TRUE(CameraOn());
}

TEST_F(PopupQueueTest, RequestsWaitWhileTheRunIsOnScreen) {
  gui->PushMenu("Gameplay");
  Request("held");
  EXPECT_EQ(Shown(), "-");
  Seconds(10.1f);  // checked again after 10 s: still the run
  EXPECT_EQ(Shown(), "-");
  Request("also held");  // a second request does not add a second check
  gui->PopMenu();
  // Leaving the run does not show the request by itself. The next check falls at 20 s: 10.1 + 9.8
  // = 19.9 s is too early, and 0.3 s more passes it.
  Seconds(9.8f);
  EXPECT_EQ(Shown(), "-");
  Seconds(0.3f);
  EXPECT_EQ(Shown(), "held");
  gui->CloseCurrentPopup();
  EXPECT_EQ(Shown(), "also held");
}

TEST_F(PopupQueueTest, APlainConfirmationShowsItsOkButtonAloneInTheMiddle) {
  Request("both", Popup::CONFIRM_CANCEL);
  // Read while both buttons show, to prove later that centring the lone OK button did not lose its
  // place.
  const float pairedX = popup_->okBtn->transform().localPosition().x;
  EXPECT_TRUE(popup_->cancelBtn->renderer()->enabled());
  EXPECT_EQ(popup_->cancelText->text, "Back");
  EXPECT_FLOAT_EQ(popup_->description->characterSize, Popup::DEFAULT_FONT_SIZE * popup_->lineHeightPerFontSize);
  gui->CloseCurrentPopup();
  Request("alone");
  EXPECT_FALSE(popup_->cancelBtn->renderer()->enabled());
  EXPECT_FALSE(popup_->cancelBtn->simpleAction);
  EXPECT_FLOAT_EQ(popup_->okBtn->transform().localPosition().x, 0);
  gui->CloseCurrentPopup();
  Request("both again", Popup::CONFIRM_CANCEL);
  EXPECT_FLOAT_EQ(popup_->okBtn->transform().localPosition().x, pairedX);
}

TEST_F(PopupQueueTest, ThePopupOpensWhileTheGameIsPaused) {
  engine::Time::setTimeScale(0);
  Request("paused");
  // Twelve frames at time scale 0 finish the opening only if the animation runs on unscaled time.
  Seconds(0.4f);
  const engine::GameObject* panel = popup_->container;
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
  gui->CloseCurrentPopup();
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);
}

}  // namespace
