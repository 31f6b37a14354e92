#include <gtest/gtest.h>

#include "game/frame/MainGame.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/TutorialOverlay.h"
#include "ui/popups/GuiPopup.h"

namespace {

using engine::TouchPhase;
using Log = std::vector<std::string>;

class FakeTutorial : public TutorialOverlay {
 public:
  std::vector<std::string>* log = nullptr;
  void Remove() override {
    log->push_back("tutorial removed");
    IsShowing = false;
  }
};

// "Main" and "Settings" each with a button at the origin, a tutorial overlay with its own button there, and the
// modal pop-up.
class TouchRoutingTest : public UiFixture {
 protected:
  TouchRoutingTest() : main_(AddScreen("Main")), settings_(AddScreen("Settings")) {
    for (ProbeScreen* screen : {&main_, &settings_})
      AddButtonObject(HolderOf(*screen), screen->gameObject().name() + "Btn", {0, 0}).AddComponent<GuiButton>();
    engine::GameObject& overlay = world.CreateObject("Tutorial");
    AddButtonObject(overlay, "GotItBtn", {0, 0}).AddComponent<GuiButton>();
    tutorial_ = &overlay.AddComponent<FakeTutorial>();
    tutorial_->log = &log;
    popup_ = &AddPopupFromTemplate();
    Start();
    for (ProbeScreen* screen : {&main_, &settings_}) {
      const std::string name = screen->gameObject().name();
      screen->buttons[0]->SetAction([this, name] { log.push_back(name + " tapped"); }, false);
    }
    tutorial_->buttons[0]->SetAction([this] { log.push_back("tutorial tapped"); }, false);
    gui->PushMenu("Main");
    TakeLog();
  }

  // Down and up at the origin; true when either was consumed.
  bool Tap() {
    const bool down = gui->TouchBegan(MakeTouch({0, 0}, TouchPhase::Began));
    const bool up = gui->TouchEnded(MakeTouch({0, 0}, TouchPhase::Ended));
    return down || up;
  }
  void ShowPopup(Popup::Type type) {
    gui->AddPopup(Popup(
        type, "Title", "Text", "Ok", [this] { log.push_back("ok"); }, "Back", [this] { log.push_back("cancel"); }));
  }

  ProbeScreen& main_;
  ProbeScreen& settings_;
  FakeTutorial* tutorial_ = nullptr;
  GuiPopup* popup_ = nullptr;
};

TEST_F(TouchRoutingTest, OnlyShownScreensTakeTouchesAndTheyConsumeThem) {
  EXPECT_TRUE(Tap());
  EXPECT_EQ(TakeLog(), (Log{"Main tapped"}));
  gui->PushMenu("Settings");  // Main is hidden (its button stays drawn: it has no out-animation)
  TakeLog();
  EXPECT_TRUE(Tap());
  EXPECT_EQ(TakeLog(), (Log{"Settings tapped"}));
  EXPECT_FALSE(gui->TouchMoved(MakeTouch({0, 0}, TouchPhase::Moved)));  // moves are never consumed
}

TEST_F(TouchRoutingTest, TheTutorialThenThePopupTakeTouchesWithoutConsumingThem) {
  tutorial_->IsShowing = true;
  ShowPopup(Popup::CONFIRM);
  EXPECT_FALSE(Tap());
  EXPECT_EQ(TakeLog(), (Log{"tutorial tapped"}));
  tutorial_->IsShowing = false;
  EXPECT_FALSE(Tap());  // the pop-up's OK button sits below the origin: nothing tapped
  EXPECT_TRUE(TakeLog().empty());
  const engine::Vec2 ok = popup_->okBtn->transform().position().xy();
  EXPECT_FALSE(gui->TouchBegan(MakeTouch(ok, TouchPhase::Began)));
  EXPECT_FALSE(gui->TouchEnded(MakeTouch(ok, TouchPhase::Ended)));
  EXPECT_EQ(TakeLog(), (Log{"ok"}));
}

TEST_F(TouchRoutingTest, TheBackKeyGoesToTheTutorialThenThePopupThenTheScreen) {
  tutorial_->IsShowing = true;
  ShowPopup(Popup::CONFIRM_CANCEL);
  gui->OnBackKey();
  EXPECT_EQ(TakeLog(), (Log{"tutorial removed"}));
  EXPECT_TRUE(popup_->IsShowing());
  gui->OnBackKey();
  EXPECT_EQ(TakeLog(), (Log{"cancel"}));
  gui->CloseCurrentPopup();
  ShowPopup(Popup::CONFIRM);  // no cancel: the back key runs OK
  gui->OnBackKey();
  EXPECT_EQ(TakeLog(), (Log{"ok"}));
  gui->CloseCurrentPopup();
  EXPECT_EQ(main_.backKeys, 0);
  gui->OnBackKey();
  EXPECT_EQ(main_.backKeys, 1);
}

}  // namespace
