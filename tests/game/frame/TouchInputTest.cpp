/*
 * Sends touches through a TouchInput to two recording listeners and checks who hears them, in
 * which order and where a delivery stops. Some tests hand a made-up touch to NotifyListeners;
 * others put pointers down in engine::Input, begin a frame and run OnFrame. A listener that
 * returns true consumes the touch, except while an advertisement is processed on the gameplay
 * screen.
 */
#include "game/frame/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "online/ads/AdsHelper.h"
#include "ui/framework/GuiManager.h"
#include "ui/screens/Gameplay.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

// Logs the calls it gets and consumes the touches whose finger id it is told to.
class Recorder : public IInputEvents {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // No finger in these tests has the id -1, so a recorder consumes nothing until told to.
  int consumeFinger = -1;
  bool TouchBegan(const Touch& t) override { return Log("began", t); }
  bool TouchMoved(const Touch& t) override { return Log("moved", t); }
  bool TouchEnded(const Touch& t) override { return Log("ended", t); }

 private:
  // Writes the entry before answering, so a consumed touch is in the log too.
  bool Log(const char* what, const Touch& t) {
    log_.push_back(name_ + ":" + what + ":" + std::to_string(t.fingerId));
    return t.fingerId == consumeFinger;
  }
  std::string name_;
  std::vector<std::string>& log_;
};

Touch MakeTouch(int finger, TouchPhase phase) {
  Touch t;
  t.fingerId = finger;
  t.phase = phase;
  return t;
}

class TouchInputTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    AdsHelper::isProcessingAd = false;
    input_ = &world_.CreateObject("TouchInput").AddComponent<TouchInput>();
    // "gui" comes first, so it can keep a touch from "tree".
    input_->AddListener(&first_);
    input_->AddListener(&second_);
  }
  void TearDown() override { AdsHelper::isProcessingAd = false; }

  engine::World world_;
  TouchInput* input_ = nullptr;
  std::vector<std::string> log_;
  Recorder first_{"gui", log_}, second_{"tree", log_};
};

TEST_F(TouchInputTest, EachPhaseReachesItsCallInListenerOrder) {
  struct Case {
    TouchPhase phase;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {TouchPhase::Began, {"gui:began:0", "tree:began:0"}},
      {TouchPhase::Moved, {"gui:moved:0", "tree:moved:0"}},
      {TouchPhase::Ended, {"gui:ended:0", "tree:ended:0"}},
      {TouchPhase::Stationary, {}},
      // A cancelled finger counts as lifted, so nothing keeps bending with no finger down.
      {TouchPhase::Canceled, {"gui:ended:0", "tree:ended:0"}},
  };
  for (const Case& c : cases) {
    log_.clear();
    // False means that no listener consumed the touch.
    EXPECT_FALSE(input_->NotifyListeners(MakeTouch(0, c.phase)));
    EXPECT_EQ(log_, c.heard);
  }
}

TEST_F(TouchInputTest, AConsumedTouchStopsTheRestOfTheFrame) {
  first_.consumeFinger = 1;
  engine::Input::PointerDown(1, {10, 10});
  engine::Input::PointerDown(2, {500, 10});
  // Both pointers go down before the frame begins, so OnFrame meets two touches in one pass.
  engine::Input::BeginFrame();
  input_->OnFrame();
  // "gui" consumes finger 1, so "tree" does not hear it, and finger 2 is not delivered to anyone,
  // not even to "gui".
  EXPECT_EQ(log_, (std::vector<std::string>{"gui:began:1"}));
}

TEST_F(TouchInputTest, DuringAnAdOnTheRunScreenEveryTouchIsAnEndForEveryone) {
  engine::GameObject& gui = world_.CreateObject("GuiManager");
  GuiManager& manager = gui.AddComponent<GuiManager>();
  world_.CreateObject("Gameplay", &gui).AddComponent<Gameplay>();
  // The special handling needs two things together: Gameplay as the current menu and the
  // advertisement flag set below.
  manager.PushMenu("Gameplay");
  // This answer would normally end the delivery. Here it has no effect: both listeners hear both
  // fingers, and the began phase arrives as ended.
  first_.consumeFinger = 1;
  AdsHelper::isProcessingAd = true;
  engine::Input::PointerDown(1, {10, 10});
  engine::Input::PointerDown(2, {500, 10});
  engine::Input::BeginFrame();
  input_->OnFrame();
  // The GuiManager stand-in subscribed itself too and answers nothing.
  EXPECT_EQ(log_, (std::vector<std::string>{"gui:ended:1", "tree:ended:1", "gui:ended:2", "tree:ended:2"}));
  // On another screen touches are delivered as usual.
  log_.clear();
  // Takes Gameplay off the screen while the advertisement flag stays set, which shows that the
  // flag alone does not change the delivery.
  manager.menuStack.clear();
  EXPECT_TRUE(input_->NotifyListeners(MakeTouch(1, TouchPhase::Began)));
  EXPECT_EQ(log_, (std::vector<std::string>{"gui:began:1"}));
}

TEST_F(TouchInputTest, ListenersAddedOrRemovedDuringADeliveryWaitForTheNextTouch) {
  Recorder late{"late", log_};
  struct Subscriber : IInputEvents {
    TouchInput* input;
    Recorder* late;
    Recorder* removed;
    bool TouchBegan(const Touch&) override {
      input->AddListener(late);
      input->RemoveListener(removed);
      return false;
    }
    bool TouchMoved(const Touch&) override { return false; }
    bool TouchEnded(const Touch&) override { return false; }
  } subscriber;
  subscriber.input = input_;
  subscriber.late = &late;
  subscriber.removed = &second_;
  // Taken out and added again behind the subscriber, so the order is gui, subscriber, tree. The
  // removal then concerns a listener whose turn is still to come.
  input_->RemoveListener(&second_);
  input_->AddListener(&subscriber);
  input_->AddListener(&second_);
  input_->NotifyListeners(MakeTouch(0, TouchPhase::Began));
  // The two changes act differently within the running delivery. The removed "tree" is skipped at
  // once, although it was still due, while the added "late" hears nothing until the next touch.
  EXPECT_EQ(log_, (std::vector<std::string>{"gui:began:0"}));
  log_.clear();
  input_->NotifyListeners(MakeTouch(0, TouchPhase::Ended));
  EXPECT_EQ(log_, (std::vector<std::string>{"gui:ended:0", "late:ended:0"}));
}

}  // namespace
