// Delayed calls by method name on scaled game time.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Records the scaled clock at each call it receives.
class Scheduled : public Component {
 public:
  void Ping() { pings.push_back(Time::time()); }
  void Pong() { ++pongs; }
  // Schedules itself again with no delay.
  void Again() {
    ++agains;
    // With no delay the new call is due at once, while the current one is still running. It has to
    // wait for the next frame, or the step would never end.
    Invoke("Again", 0);
  }
  // A repeating call that ends its own repetition on the third call.
  void Countdown() {
    // The count rises before the test, so a call arriving after the cancellation would show as 4.
    if (++countdowns == 3) CancelInvoke("Countdown");
  }
  // Invoke takes method names as text, and these entries tie the names to the functions.
  const MethodTable& methods() const override {
    static const MethodTable table = MethodTable(&Component::methods())
                                         .Add("Ping", &Scheduled::Ping)
                                         .Add("Pong", &Scheduled::Pong)
                                         .Add("Again", &Scheduled::Again)
                                         .Add("Countdown", &Scheduled::Countdown);
    return table;
  }

  std::vector<double> pings;
  int pongs = 0;
  int agains = 0;
  int countdowns = 0;
};

class DelayedCallTest : public CoreTest {
 protected:
  // Frames of 1/8 s keep every clock value exact.
  static constexpr float kEighth = 0.125f;
  // Created while the fixture is constructed, so it exists before SetUp resets the clock and makes
  // the world current.
  Scheduled& target = world.CreateObject("Target").AddComponent<Scheduled>();
};

TEST_F(DelayedCallTest, WaitsWhileTheTimeScaleIsZeroAndFiresOnceAfter) {
  target.Invoke("Ping", 0.25f);
  world.Step(kEighth);
  Time::setTimeScale(0);
  // Forty frames would be 5 s of unscaled time, far past the delay, yet the scaled clock stays at
  // 0.125. One more frame at scale 1 brings it to 0.25 and the call fires.
  Frames(40, kEighth);
  EXPECT_TRUE(target.pings.empty()) << "no call fires in a frame with time scale 0";
  EXPECT_TRUE(target.IsInvoking("Ping"));

  Time::setTimeScale(1);
  world.Step(kEighth);
  EXPECT_THAT(target.pings, ElementsAre(0.25));
  Frames(10, kEighth);
  EXPECT_EQ(target.pings.size(), 1u);
  EXPECT_FALSE(target.IsInvoking());
}

TEST_F(DelayedCallTest, CancelByNameLeavesOtherCalls) {
  target.Invoke("Ping", 0.25f);
  target.Invoke("Ping", 0.5f);
  target.Invoke("Pong", 0.25f);
  // Removes both pending Ping calls, not just the earlier one.
  target.CancelInvoke("Ping");
  EXPECT_FALSE(target.IsInvoking("Ping"));
  EXPECT_TRUE(target.IsInvoking("Pong"));
  EXPECT_TRUE(target.IsInvoking());

  // Eight frames are one second, beyond the longest delay of 0.5 s, so a call that survived would
  // have fired.
  Frames(8, kEighth);
  EXPECT_TRUE(target.pings.empty());
  EXPECT_EQ(target.pongs, 1);
  EXPECT_FALSE(target.IsInvoking());
}

TEST_F(DelayedCallTest, CancelAllCancelsOnlyThisComponent) {
  // The same method name and delay on a second component would reveal a cancel that reaches too
  // far.
  Scheduled& other = world.CreateObject("Other").AddComponent<Scheduled>();
  target.Invoke("Ping", 0.25f);
  target.InvokeRepeating("Pong", 0.25f, 0.25f);
  other.Invoke("Ping", 0.25f);
  target.CancelInvoke();
  Frames(8, kEighth);
  EXPECT_TRUE(target.pings.empty());
  EXPECT_EQ(target.pongs, 0);
  EXPECT_EQ(other.pings.size(), 1u);
}

TEST_F(DelayedCallTest, RepeatingCallFiresAtDelayThenEveryRate) {
  target.InvokeRepeating("Ping", 0.25f, 0.5f);
  // The clock reaches 2.0 and the next call would come at 2.25, so exactly four fit.
  Frames(16, kEighth);  // two seconds
  EXPECT_THAT(target.pings, ElementsAre(0.25, 0.75, 1.25, 1.75));
  EXPECT_TRUE(target.IsInvoking("Ping")) << "a repeating call stays pending until cancelled";
}

TEST_F(DelayedCallTest, RepeatingCallCanCancelItselfFromInside) {
  // The rate equals the frame length, so calls could come every frame. Ten frames leave plenty of
  // room for a fourth if cancelling from inside the running call did not hold.
  target.InvokeRepeating("Countdown", 0, kEighth);
  Frames(10, kEighth);
  EXPECT_EQ(target.countdowns, 3);
  EXPECT_FALSE(target.IsInvoking("Countdown"));
}

TEST_F(DelayedCallTest, CallThatReschedulesItselfWithNoDelayRunsOncePerFrame) {
  target.Invoke("Again", 0);
  for (int frame = 1; frame <= 5; ++frame) {
    world.Step(kEighth);
    // Checked in every frame, so a skipped frame cannot be hidden by a double call in another.
    ASSERT_EQ(target.agains, frame);
  }
  EXPECT_TRUE(target.IsInvoking("Again"));
}

TEST_F(DelayedCallTest, DueCallsRunEarliestFirst) {
  struct Order : Component {
    void A() { Journal::Add("A"); }
    void B() { Journal::Add("B"); }
    void C() { Journal::Add("C"); }
    const MethodTable& methods() const override {
      static const MethodTable table =
          MethodTable(&Component::methods()).Add("A", &Order::A).Add("B", &Order::B).Add("C", &Order::C);
      return table;
    }
  };
  Order& order = world.CreateObject("Order").AddComponent<Order>();
  // Requested as C, A, B, so running them in request order would fail.
  order.Invoke("C", 0.375f);
  order.Invoke("A", 0.125f);
  order.Invoke("B", 0.25f);
  world.Step(0.5f);  // one long frame: all three due
  EXPECT_THAT(Journal::entries(), ElementsAre("A", "B", "C"));
}

TEST_F(DelayedCallTest, UnknownMethodIsLoggedNotFatal) {
  // Capturing starts before Invoke, so the message counts whether it is logged on the request or
  // when the call falls due. Afterwards nothing may stay pending.
  LogCapture log;
  target.Invoke("Missing", 0);
  world.Step(kEighth);
  EXPECT_TRUE(log.Contains("\"Missing\""));
  EXPECT_FALSE(target.IsInvoking());
}

}  // namespace
}  // namespace engine::test
