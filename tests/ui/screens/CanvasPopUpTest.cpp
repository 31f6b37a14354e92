/*
 * Drives the canvas pop-ups through the screen manager and checks the rule they share: one shown
 * panel covers the current screen and greys its buttons, a second one waits, and closing the shown
 * one gives the screen back. The count of open pop-ups is static, so the fixture resets it before
 * building its objects and again on teardown. Waiting panels and the message box look again as
 * frames pass, so the tests step frames by hand between a change and its check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "online/ads/AdsHelper.h"
#include "tests/ui/UiFixture.h"
#include "ui/popups/LoadingPopUp.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpOk.h"

namespace {

// "Main" and "Settings" with one button each, and the canvas panels: two plain panels, the message box and
// the loading panel. "Main" is shown and current.
class CanvasPopUpTest : public UiFixture {
 protected:
  CanvasPopUpTest() {
    PopUp::ResetAll();
    main = &AddScreen("Main");
    mainButton = &AddButtonObject(main->gameObject(), "playBtn", {0, 0}).AddComponent<GuiButton>();
    settings = &AddScreen("Settings");
    settingsButton = &AddButtonObject(settings->gameObject(), "okBtn", {0, 0}).AddComponent<GuiButton>();
    first = &Panel("FirstPanel");
    second = &Panel("SecondPanel");
    engine::GameObject& boxObject = world.CreateObject("PopUpOk");
    box = &boxObject.AddComponent<PopUpOk>();
    box->PopUpOkControl = &world.CreateObject("PopUpOkControl", &boxObject);
    box->okButton = &world.CreateObject("okButton", box->PopUpOkControl).AddComponent<engine::Button>();
    box->cancelButton = &world.CreateObject("cancelButton", box->PopUpOkControl).AddComponent<engine::Button>();
    // Closed means that the child with the controls is inactive; the object that carries PopUpOk
    // stays active.
    box->PopUpOkControl->SetActive(false);
    engine::GameObject& loadingObject = world.CreateObject("LoadingPopUp");
    loading = &loadingObject.AddComponent<LoadingPopUp>();
    loading->OnLoadingPopUp = &world.CreateObject("Spinner", &loadingObject);
    loading->OnErrorPopUp = &world.CreateObject("Error", &loadingObject);
    loading->TryAgainBtn = &world.CreateObject("TryAgainBtn", loading->OnErrorPopUp).AddComponent<engine::Button>();
    loading->OnLoadingPopUp->SetActive(false);
    loading->OnErrorPopUp->SetActive(false);
    Start();
    gui->PushMenu("Main");
    // A pushed screen becomes the pop-ups' screen in its first frame, so this frame has to pass
    // before a test shows a panel over "Main".
    Frames(1);
  }
  // Both values are static and outlive the fixture. Without the reset, a test that stops with a
  // panel open or an ad marked as processing would pass that state on to the next test.
  ~CanvasPopUpTest() override {
    PopUp::ResetAll();
    AdsHelper::isProcessingAd = false;
  }

  // The panel comes back with its object inactive, so it has no per-frame check until it is shown
  // or a test activates the object.
  PopUp& Panel(const std::string& name) {
    engine::GameObject& object = world.CreateObject(name);
    PopUp& panel = object.AddComponent<PopUp>();
    object.SetActive(false);
    return panel;
  }
  // The callback keeps the pointer, and a queued request may run it much later, so the counter
  // must outlive the request. A label is given for both ok and cancel.
  void Launch(int* okCount, std::string title) {
    box->launchOk([okCount] { ++*okCount; }, std::move(title), "body", true, std::string("Local"), std::string("Cloud"),
                  {});
  }

  ProbeScreen* main = nullptr;
  ProbeScreen* settings = nullptr;
  GuiButton* mainButton = nullptr;
  GuiButton* settingsButton = nullptr;
  PopUp* first = nullptr;
  PopUp* second = nullptr;
  PopUpOk* box = nullptr;
  LoadingPopUp* loading = nullptr;
};

TEST_F(CanvasPopUpTest, ASecondPanelWaitsForTheFirstAndShowsTheFrameAfterItCloses) {
  first->Show();
  EXPECT_TRUE(main->IsPopupActive());
  EXPECT_TRUE(mainButton->inactive);
  second->gameObject().SetActive(true);  // its object active, so its per-frame check runs
  second->Show();
  EXPECT_TRUE(second->ready_to_show);
  EXPECT_EQ(PopUp::GetActivePopups(), 1);
  // Two frames let the per-frame check run and refuse while the first panel is still open.
  Frames(2);
  EXPECT_FALSE(second->has_show);
  first->Hide();
  // Hide() frees the button within the call; the waiting panel greys it again only in the next
  // frame.
  EXPECT_FALSE(mainButton->inactive);
  Frames(1);
  EXPECT_TRUE(second->has_show);
  EXPECT_EQ(PopUp::GetActivePopups(), 1);
  EXPECT_TRUE(mainButton->inactive);
}

TEST_F(CanvasPopUpTest, HidingAWaitingOrNeverShownPanelLeavesTheCountAndTheCoverAlone) {
  first->Show();
  second->Show();  // waits
  // A waiting panel was never counted, so hiding it must not take the first panel's 1 away.
  second->Hide();
  EXPECT_EQ(PopUp::GetActivePopups(), 1);
  EXPECT_TRUE(main->IsPopupActive());  // the first still covers it
  EXPECT_TRUE(mainButton->inactive);
  first->Hide();
  // The repeated call finds the panel closed; if it still counted down, the count would end at -1
  // instead of 0.
  first->Hide();
  EXPECT_EQ(PopUp::GetActivePopups(), 0);
  EXPECT_FALSE(main->IsPopupActive());
}

// Hide() has to restore the screen that Show() greyed, not the one current at that moment.
// Otherwise "Main" would stay grey for good once "Settings" lies on top of it.
TEST_F(CanvasPopUpTest, TheScreenGreyedIsTheScreenRestoredEvenWhenAnotherCameOnTop) {
  first->Show();
  gui->PushMenu("Settings");
  Frames(1);  // "Settings" runs its first frame and becomes the pop-ups' screen
  first->Hide();
  EXPECT_FALSE(mainButton->inactive);
  EXPECT_FALSE(main->IsPopupActive());
  EXPECT_FALSE(settingsButton->inactive);
}

TEST_F(CanvasPopUpTest, TheMessageBoxRetriesWhileCoveredAndQueuesASecondRequest) {
  int firstOk = 0, secondOk = 0;
  first->Show();
  Launch(&firstOk, "Save game");
  // Six frames are 0.2 s, two retry periods of 0.1 s, so the box has tried and been refused before
  // the check.
  Frames(6);
  EXPECT_FALSE(box->IsOpen());
  first->Hide();
  Frames(4);  // the next 0.1 s retry finds the screen uncovered
  ASSERT_TRUE(box->IsOpen());
  EXPECT_EQ(PopUp::GetActivePopups(), 1);

  Launch(&secondOk, "Update");
  EXPECT_EQ(box->PendingRequests(), 1u);
  // One click runs the first request's callback, closes it and opens the queued one, all before
  // Click() returns; hence the checks without a frame between them.
  box->okButton->Click();
  EXPECT_EQ(firstOk, 1);
  EXPECT_EQ(secondOk, 0);
  ASSERT_TRUE(box->IsOpen());  // the queued request opens at once
  box->okButton->Click();
  EXPECT_EQ(secondOk, 1);
  EXPECT_FALSE(box->IsOpen());
  EXPECT_EQ(PopUp::GetActivePopups(), 0);
  EXPECT_FALSE(mainButton->inactive);
  EXPECT_FALSE(main->IsPopupActive());
}

TEST_F(CanvasPopUpTest, TheMessageBoxShowsOnlyTheButtonsGiven) {
  // Passing std::nullopt as the cancel label is what leaves that button hidden.
  box->launchOk({}, "Version", "A new version is out", true, std::string(""), std::nullopt, {});
  ASSERT_TRUE(box->IsOpen());
  EXPECT_TRUE(box->okButton->gameObject().activeSelf());
  EXPECT_FALSE(box->cancelButton->gameObject().activeSelf());
  box->cancelButton->Click();  // hidden: nothing
  EXPECT_TRUE(box->IsOpen());
}

TEST_F(CanvasPopUpTest, AnErrorOverTheSpinnerHidesItEndsTheAdProcessingAndKeepsTheScreenCovered) {
  loading->ShowLoadingPopUp(true);
  EXPECT_TRUE(AdsHelper::isProcessingAd);
  EXPECT_TRUE(main->IsPopupActive());
  loading->ShowErrorPopUp(true);
  EXPECT_FALSE(loading->OnLoadingPopUp->activeSelf());
  EXPECT_TRUE(loading->OnErrorPopUp->activeSelf());
  EXPECT_FALSE(AdsHelper::isProcessingAd);
  // The error takes over the cover from the spinner, so the screen is not released in between.
  EXPECT_TRUE(main->IsPopupActive());
  int tries = 0;
  loading->TryAgainSetAction([&] { ++tries; });
  loading->TryAgainSetAction([&] { tries += 10; });  // replaces, never adds
  loading->TryAgainBtn->Click();
  // The second action alone gives 10; had both been kept, the click would give 11.
  EXPECT_EQ(tries, 10);
  loading->ShowErrorPopUp(false);
  EXPECT_FALSE(main->IsPopupActive());
}

}  // namespace
