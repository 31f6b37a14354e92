/*
 * Drives buttons through the whole touch path: a touch goes to the gui, which passes it to the
 * current screen and its buttons, and a tap runs an action that writes to the log. The fixture
 * builds two screens, starts them and shows "Main", so each test begins with A and B visible and
 * the log empty. Tests then send touches down, along and up, and check what was taken, which looks
 * show and what was logged. Overlay and transition states are switched back before a test expects
 * taps again.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/MainGame.h"
#include "game/frame/ViewportPositioner.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::TouchPhase;
using Log = std::vector<std::string>;

// "Main" with buttons A at (-1, 0) and B at (1, 0), each with a normal, a pressed, a static and a disabled
// look; "Settings" with a back button. Taps write "A" or "B" into the log.
class GuiButtonTest : public UiFixture {
 protected:
  // The order matters: objects and components are built first, Start() runs next, and only then
  // are the buttons looked up by name and given their actions.
  GuiButtonTest() : main_(AddScreen("Main")), settings_(AddScreen("Settings")) {
    for (const char* name : {"A", "B"}) {
      engine::GameObject& object = AddButtonObject(HolderOf(main_), name, {name[0] == 'A' ? -1.0f : 1.0f, 0});
      for (const char* look : {"face", "face_pressed", "label_static", "lock_disabled"}) AddLook(object, look);
      object.AddComponent<GuiButton>();
    }
    AddLook(HolderOf(main_), "hint_disabled");
    engine::GameObject& corner = AddLook(HolderOf(main_), "corner");
    // Viewport coordinates run from 0 to 1, so (1, 1) is the top right corner of the view.
    corner.AddComponent<ViewportPositioner>().viewPortPos = {1, 1, 10};
    AddButtonObject(HolderOf(settings_), "backBtn", {-2, 4}).AddComponent<GuiButton>();
    // These three lie on the same spot, which does no harm because the tests reach them by name
    // and never touch them.
    for (const char* name : {"aboutBtn", "nonAutoBackBtn", "customBackBtn"})
      AddButtonObject(HolderOf(settings_), name, {0, 4}).AddComponent<GuiButton>();
    Start();
    a_ = main_.GetButtonByName("A");
    b_ = main_.GetButtonByName("B");
    a_->SetAction([this] { log.push_back("A"); }, false);
    b_->SetAction([this] { log.push_back("B"); }, false);
    gui->PushMenu("Main");
    // Throws away whatever showing the screen has logged, so that tests see only their own
    // entries.
    TakeLog();
  }

  // Tells whether the touch was taken, which does not mean that a button is pressed.
  bool Down(engine::Vec2 at) { return gui->TouchBegan(MakeTouch(at, TouchPhase::Began)); }
  void Move(engine::Vec2 at) { gui->TouchMoved(MakeTouch(at, TouchPhase::Moved)); }
  // Tells whether lifting the finger tapped a button.
  bool Up(engine::Vec2 at) { return gui->TouchEnded(MakeTouch(at, TouchPhase::Ended)); }
  // The button must have a child of that name, because the result of Find() is dereferenced
  // unchecked.
  static engine::SpriteRenderer* Look(GuiButton* button, const char* name) {
    return button->transform().Find(name)->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  // What shows: O the own renderer, f face, P face_pressed, s label_static, d lock_disabled.
  static std::string Looks(GuiButton* button) {
    // Always gives five characters in a fixed order, with '-' for a look that is hidden. A shown,
    // unpressed button reads "Of-s-": own renderer, face, no pressed look, static label, no
    // disabled look.
    std::string shown(1, button->renderer()->enabled() ? 'O' : '-');
    const std::pair<const char*, char> looks[] = {
        {"face", 'f'}, {"face_pressed", 'P'}, {"label_static", 's'}, {"lock_disabled", 'd'}};
    for (const auto& [name, mark] : looks) {
      const auto* look = Look(button, name);
      shown += look && look->enabled() ? mark : '-';
    }
    return shown;
  }

  ProbeScreen& main_;
  ProbeScreen& settings_;
  GuiButton* a_ = nullptr;
  GuiButton* b_ = nullptr;
};

TEST_F(GuiButtonTest, LooksFollowShowPressAndHide) {
  EXPECT_EQ(Looks(a_), "Of-s-");  // shown: own renderer, normal and static looks
  EXPECT_TRUE(Down({-1, 0}));
  EXPECT_EQ(Looks(a_), "--Ps-");  // pressed: the pressed look stands in, the static one stays
  Up({-1, 0});
  EXPECT_EQ(Looks(a_), "Of-s-");
  // Hiding the button also hides the static look, which a press leaves alone.
  a_->Toggle(false);
  EXPECT_EQ(Looks(a_), "-----");
  a_->Toggle(true);
  EXPECT_EQ(Looks(a_), "Of-s-");
}

// The press follows the finger: sliding from A to B releases A and presses B, and only B's action
// runs. Lifting the finger away from every button taps nothing and brings A's normal looks back.
TEST_F(GuiButtonTest, TheButtonUnderTheLiftedFingerIsTheOneTapped) {
  EXPECT_TRUE(Down({-1, 0}));
  Move({1, 0.2f});  // slides from A onto B
  EXPECT_FALSE(a_->Pressed());
  EXPECT_TRUE(b_->Pressed());
  EXPECT_TRUE(Up({1, 0.2f}));
  EXPECT_EQ(TakeLog(), (Log{"B"}));

  EXPECT_TRUE(Down({-1, 0}));
  Move({0, 3});  // slides off every button
  EXPECT_FALSE(Up({0, 3}));
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(Looks(a_), "Of-s-");

  EXPECT_FALSE(Down({0, -3}));  // no button there
  EXPECT_FALSE(Up({0, -3}));
}

// Three states block a tap in different ways. A greyed button loses its collider, so the touch is
// not even taken. Under an overlay or during a transition the touch is taken, but the button does
// not become pressed and lifting the finger taps nothing.
TEST_F(GuiButtonTest, GreyedOverlapedAndTransitionButtonsNeverTap) {
  a_->ToggleEnabled(false);
  EXPECT_EQ(Look(a_, "face")->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(a_->gameObject().GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // Greying halves the colour of the button's own renderer and of its face, while static looks
  // keep theirs.
  EXPECT_EQ(Look(a_, "label_static")->color, engine::Color::White());
  EXPECT_FALSE(Down({-1, 0}));  // its collider is off: not taken
  Up({-1, 0});
  a_->ToggleEnabled(true);
  EXPECT_EQ(Look(a_, "face")->color, engine::Color::White());

  main_.ToggleOverlaped(true);
  EXPECT_TRUE(main_.PopupAcitve);
  EXPECT_TRUE(Down({-1, 0}));  // taken, but no pressed look
  EXPECT_FALSE(a_->Pressed());
  EXPECT_FALSE(Up({-1, 0}));
  main_.ToggleOverlaped(false);

  root->SetInTransition(true);
  EXPECT_TRUE(Down({-1, 0}));
  // The screen still notes which button was touched, although the transition keeps it from being
  // pressed.
  EXPECT_EQ(main_.lastPressedBtn, a_);
  EXPECT_FALSE(a_->Pressed());
  EXPECT_FALSE(Up({-1, 0}));
  root->SetInTransition(false);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(GuiButtonTest, ShowingAScreenPlacesItsObjectsAndKeepsDisabledOnesHidden) {
  engine::GameObject& holder = HolderOf(main_);
  engine::Transform* hint = holder.transform().Find("hint_disabled");
  engine::Transform* cornerObject = holder.transform().Find("corner");
  ASSERT_TRUE(hint && cornerObject);
  auto* hintRenderer = hint->gameObject().GetComponent<engine::SpriteRenderer>();
  auto* cornerRenderer = cornerObject->gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(hintRenderer && cornerRenderer);
  // The screen is shown, yet an object whose name ends in "_disabled" has to stay hidden.
  EXPECT_FALSE(hintRenderer->enabled());
  const engine::Vec3 corner = cornerObject->position();  // the top right of the view
  // For a view centred on the origin, 2.7 and 4.8 are half its size: 5.4 wide and 9.6 high, a 9:16
  // portrait view.
  EXPECT_NEAR(corner.x, 2.7f, 1e-5f);
  EXPECT_NEAR(corner.y, 4.8f, 1e-5f);
  EXPECT_NEAR(corner.z, 0, 1e-5f);
  gui->PushMenu("Settings");  // no out-animation: the objects of Main stay
  EXPECT_TRUE(a_->collider()->enabled());
  // Another screen on top leaves the colliders of Main on; only this call switches off its buttons
  // and its plain objects.
  main_.ToggleChildren(false);
  EXPECT_FALSE(a_->collider()->enabled());
  EXPECT_FALSE(cornerRenderer->enabled());
}

// Switching the whole screen off reaches both buttons. Enabling B alone afterwards makes it
// touchable again and must leave A greyed.
TEST_F(GuiButtonTest, EnableButtonsGreysEveryButtonOfTheScreen) {
  main_.EnableButtons(false);
  EXPECT_TRUE(a_->inactive && b_->inactive);
  EXPECT_FALSE(Down({1, 0}));
  main_.EnableButton(b_, true);
  EXPECT_TRUE(Down({1, 0}));
  EXPECT_TRUE(a_->inactive);
}

TEST_F(GuiButtonTest, AButtonWithoutActionLooksPressedButTapsNothing) {
  a_->SetAction(nullptr, false);
  // Drops the lines traced so far, so the check below covers this touch alone.
  traceLines.clear();
  EXPECT_TRUE(Down({-1, 0}));
  EXPECT_TRUE(a_->Pressed());
  Up({-1, 0});
  EXPECT_FALSE(a_->Pressed());
  EXPECT_TRUE(traceLines.empty());  // no tap, no click
  // Calling Tap() directly also reports that nothing was done when there is no action.
  EXPECT_FALSE(a_->Tap());
}

TEST_F(GuiButtonTest, ATapIsTracedByTheButtonsName) {
  traceLines.clear();
  Down({1, 0});
  Up({1, 0});
  // Has to stop the test on a mismatch, because the first line is read next. It also shows that
  // one tap is traced once, not once for each touch phase.
  ASSERT_EQ(traceLines.size(), 1u);
  EXPECT_NE(traceLines[0].find(R"("event":"button_tapped","button":"B")"), std::string::npos);
}

TEST_F(GuiButtonTest, BackButtonsPopTheirScreenAndOtherNamesGoToTheScreen) {
  // Only "backBtn" is wired by the framework; the other back buttons get their screen's own action.
  EXPECT_EQ(settings_.boundNames, (std::vector<std::string>{"aboutBtn", "nonAutoBackBtn", "customBackBtn"}));
  EXPECT_FALSE(settings_.GetButtonByName("nonAutoBackBtn")->simpleAction);
  EXPECT_TRUE(settings_.GetButtonByName("backBtn")->isBackButton);
  EXPECT_EQ(settings_.GetButtonByName("nowhere"), nullptr);
  gui->PushMenu("Settings");
  root->SetInTransition(true);
  // The same action would otherwise leave "Settings". Once the transition is over, a touch on
  // "backBtn" at (-2, 4) returns to "Main", the screen pushed before it.
  settings_.DefaultBackAction();  // refused during a transition
  EXPECT_EQ(gui->getCurrentState(), "Settings");
  root->SetInTransition(false);
  Down({-2, 4});
  Up({-2, 4});
  EXPECT_EQ(gui->getCurrentState(), "Main");
}

}  // namespace
