// Routines: when each segment runs, the waits, stopping, and routines hosted on another component.
#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes "<name> <segment> @frame <n>" for each of count segments, then "<name> end".
Routine Segments(std::string name, int count) {
  for (int i = 0; i < count; ++i) {
    // The tag is built when the segment runs, not when the routine is created, so each entry
    // records the frame of its own resumption.
    Journal::Add(name + " " + std::to_string(i) + " @" + FrameTag());
    co_await NextFrame{};
  }
  // This runs one resumption after the last numbered segment: with count 2 started in frame 0, the
  // entries fall in frames 0, 1 and 2.
  Journal::Add(name + " end @" + FrameTag());
}

// Notes "<name>" once a frame for ever.
Routine Forever(std::string name) {
  for (;;) {
    Journal::Add(name);
    co_await NextFrame{};
  }
}

// Adds no behaviour of its own, so what the tests see comes from the routines it hosts.
class Host : public Component {};

class RoutineTest : public CoreTest {
 protected:
  // Built while the fixture is constructed, before any frame has been stepped, which is why
  // routines started at the top of a test note frame 0.
  Host& host = world.CreateObject("Host").AddComponent<Host>();
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStartAndTheNextOnTheNextFrame) {
  RoutineHandle handle = host.StartCoroutine(Segments("r", 2));
  EXPECT_THAT(Journal::entries(), ElementsAre("r 0 @frame 0"));
  EXPECT_TRUE(handle.IsRunning());
  // Frame 1 runs the second segment, frame 2 runs the end, and frame 3 shows that nothing more
  // follows.
  Frames(3);
  EXPECT_THAT(Journal::entries(), ElementsAre("r 0 @frame 0", "r 1 @frame 1", "r end @frame 2"));
  EXPECT_FALSE(handle.IsRunning());
}

// Starts a routine from one place in the frame, once.
class Starter : public Component {
 public:
  enum class From { Frame, AfterFrame, DelayedCall, OtherRoutine };
  explicit Starter(From from) : from_(from) {}

  void OnFrame() override {
    if (from_ == From::Frame) StartOnce();
  }
  void OnAfterFrame() override {
    if (from_ == From::AfterFrame) StartOnce();
  }
  // Covers the two places that need setting up first: a call by name with zero delay, and a start
  // made from within another running routine.
  void OnFirstFrame() override {
    if (from_ == From::DelayedCall) Invoke("StartOnce", 0);
    if (from_ == From::OtherRoutine) StartCoroutine(Launcher());
  }
  // OnFrame and OnAfterFrame come here on each frame, so the flag is what limits the journal to a
  // single run of the routine.
  void StartOnce() {
    if (started_) return;
    started_ = true;
    StartCoroutine(Segments("r", 2));
  }
  // Invoke is given a method name, so StartOnce has to be listed here. The table is built once, on
  // the first call, and is chained to the one of Component.
  const MethodTable& methods() const override {
    static const MethodTable table = MethodTable(&Component::methods()).Add("StartOnce", &Starter::StartOnce);
    return table;
  }

 private:
  // Launched from OnFirstFrame in frame 1, it waits one frame before calling StartOnce, so this
  // case expects its first segment in frame 2.
  Routine Launcher() {
    co_await NextFrame{};  // resumed in frame 1's routine pass
    StartOnce();
  }
  From from_;
  bool started_ = false;
};

struct StartPlace {
  Starter::From from;
  // The frame in which the first segment is expected. The later entries are derived from it.
  int startFrame;
};

void PrintTo(const StartPlace& p, std::ostream* os) { *os << "place " << static_cast<int>(p.from); }

class NextFrameFrom : public RoutineTest, public ::testing::WithParamInterface<StartPlace> {};

TEST_P(NextFrameFrom, ResumesOnTheFollowingFrameNeverTheSameOne) {
  world.CreateObject("Starter").AddComponent<Starter>(GetParam().from);
  // Five frames are enough for the latest case, which starts in frame 2 and ends in frame 4.
  Frames(5);
  const int f = GetParam().startFrame;
  auto at = [](std::string what, int frame) { return what + " @frame " + std::to_string(frame); };
  // The exact list also rules out a second resumption in the starting frame, which matters most
  // for OtherRoutine, where the new routine starts while routines are being resumed.
  EXPECT_THAT(Journal::entries(), ElementsAre(at("r 0", f), at("r 1", f + 1), at("r end", f + 2)));
}

INSTANTIATE_TEST_SUITE_P(Places, NextFrameFrom,
                         ::testing::Values(StartPlace{Starter::From::Frame, 1},
                                           StartPlace{Starter::From::AfterFrame, 1},
                                           StartPlace{Starter::From::DelayedCall, 1},
                                           StartPlace{Starter::From::OtherRoutine, 2}));

// The test waits 0.25 seconds in steps of 0.125. At full speed that takes 2 frames. At half speed
// each frame adds 0.0625, so it takes 4. The real-time waits take 2 whatever the scale.
struct TimedCase {
  const char* name;
  bool realTime;
  float timeScale;
  int resumeFrame;  // 0: never
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class TimedWait : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

Routine WaitThenNote(bool realTime, float seconds) {
  // The two waits are different types, so the choice has to be a branch around two co_await
  // expressions and cannot be a single conditional expression.
  if (realTime)
    co_await WaitRealSeconds{seconds};
  else
    co_await WaitSeconds{seconds};
  Journal::Add("resumed @" + FrameTag());
}

TEST_P(TimedWait, ResumesWhenItsClockHasRunTheWait) {
  const TimedCase c = GetParam();
  Time::setTimeScale(c.timeScale);
  host.StartCoroutine(WaitThenNote(c.realTime, 0.25f));
  // 0.125 and 0.25 are exact in binary, so the sums have no rounding error that could shift the
  // resume frame. Forty frames go far past the slowest case, which gives the case that never
  // resumes a fair trial.
  Frames(40, 0.125f);
  if (c.resumeFrame == 0) {
    EXPECT_THAT(Journal::entries(), IsEmpty());
  } else {
    EXPECT_THAT(Journal::entries(), ElementsAre("resumed @frame " + std::to_string(c.resumeFrame)));
  }
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimedWait,
                         ::testing::Values(TimedCase{"ScaledAtFullSpeed", false, 1, 2},
                                           TimedCase{"ScaledAtHalfSpeed", false, 0.5f, 4},
                                           TimedCase{"ScaledStallsWhilePaused", false, 0, 0},
                                           TimedCase{"RealRunsWhilePaused", true, 0, 2},
                                           TimedCase{"RealIgnoresSlowMotion", true, 0.5f, 2}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(RoutineTest, ScaledWaitResumesAfterThePauseEnds) {
  host.StartCoroutine(WaitThenNote(false, 0.25f));
  world.Step(0.125f);
  Time::setTimeScale(0);
  // These twenty frames add nothing to scaled time, so the wait stays half done.
  Frames(20, 0.125f);
  EXPECT_THAT(Journal::entries(), IsEmpty());
  Time::setTimeScale(1);
  world.Step(0.125f);
  // Frame 1 supplies the first 0.125, frames 2 to 21 are paused, and frame 22 supplies the second
  // 0.125. Time gathered before the pause must be kept.
  EXPECT_THAT(Journal::entries(), ElementsAre("resumed @frame 22"));
}

// The predicate is taken by value, so the routine holds its own copy for as long as it waits.
Routine WaitOnPredicate(bool until, std::function<bool()> predicate) {
  if (until)
    co_await WaitUntil{std::move(predicate)};
  else
    co_await WaitWhile{std::move(predicate)};
  Journal::Add("resumed @" + FrameTag());
}

class PredicateWait : public RoutineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PredicateWait, ChecksEachFrameAndResumesTheFrameTheConditionHolds) {
  const bool until = GetParam();
  // WaitUntil waits for true and so starts with false; WaitWhile waits for false and so starts
  // with true.
  bool flag = !until;  // the condition does not hold yet
  // The capture is by reference so that the change made below reaches the waiting routine. The
  // flag has to outlive the wait.
  host.StartCoroutine(WaitOnPredicate(until, [&flag] { return flag; }));
  Frames(3);
  EXPECT_THAT(Journal::entries(), IsEmpty());
  flag = until;
  world.Step(kFrame);
  EXPECT_THAT(Journal::entries(), ElementsAre("resumed @frame 4"));
}

TEST_P(PredicateWait, ConditionAlreadyHoldingStillWaitsOneFrame) {
  const bool until = GetParam();
  // The predicate returns the value that ends its own wait: true for WaitUntil, false for
  // WaitWhile.
  host.StartCoroutine(WaitOnPredicate(until, [until] { return until; }));
  // Checking before any step shows that the wait suspends even when its condition already holds.
  EXPECT_THAT(Journal::entries(), IsEmpty());
  world.Step(kFrame);
  EXPECT_THAT(Journal::entries(), ElementsAre("resumed @frame 1"));
}

INSTANTIATE_TEST_SUITE_P(UntilAndWhile, PredicateWait, ::testing::Bool(),
                         [](const auto& testParam) { return testParam.param ? "Until" : "While"; });

// The component is held by reference across the wait, so it has to outlive this routine. The inner
// routine's first segment has already run when the handle is awaited.
Routine AwaitInner(Component& on, int innerSegments) {
  RoutineHandle inner = on.StartCoroutine(Segments("inner", innerSegments));
  co_await inner;
  Journal::Add("outer resumed");
}

TEST_F(RoutineTest, AwaitingAHandleResumesAfterThatRoutineEnds) {
  host.StartCoroutine(AwaitInner(host, 2));
  Frames(6);
  const int innerEnd = Journal::IndexOf("inner end @frame 2");
  // Checked first so that the order comparison below is made against an entry that is really
  // there.
  ASSERT_GE(innerEnd, 0);
  // Only the order is fixed here, not the frame in which the outer routine goes on.
  EXPECT_GT(Journal::IndexOf("outer resumed"), innerEnd);
  EXPECT_EQ(Journal::Count("outer resumed"), 1);
}

Routine AwaitHandle(RoutineHandle other) {
  co_await other;
  Journal::Add("resumed @" + FrameTag());
}

TEST_F(RoutineTest, AwaitingAStoppedOrEmptyHandleResumesNextFrame) {
  RoutineHandle endless = host.StartCoroutine(Forever("endless"));
  host.StartCoroutine(AwaitHandle(endless));
  host.StartCoroutine(AwaitHandle(RoutineHandle{}));
  Frames(2);
  // A count of exactly one also shows that the routine awaiting the endless one is still waiting.
  EXPECT_EQ(Journal::Count("resumed @frame 1"), 1) << "the empty handle";
  // The endless routine never finishes by itself, so stopping it is the one thing that can release
  // its waiter. The stop comes after frame 2 and the waiter goes on in frame 3.
  host.StopCoroutine(endless);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("resumed @frame 3"), 1) << "the stopped one";
}

struct StopCase {
  const char* name;
  std::function<void(Host& a, const RoutineHandle& a1)> stop;
  // Compared with the journal as an exact list, so the names have to stand in the order in which
  // the routines were started.
  std::vector<std::string> stillRunning;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stopping : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, StopsExactlyTheChosenRoutines) {
  Host& other = world.CreateObject("Other").AddComponent<Host>();
  // The name "blink" is given to two routines on this host and to one on the other, so stopping by
  // name has to take both here and leave b1 alone.
  RoutineHandle a1 = host.StartCoroutine(Forever("a1"), "blink");
  host.StartCoroutine(Forever("a2"), "blink");
  host.StartCoroutine(Forever("a3"), "walk");
  other.StartCoroutine(Forever("b1"), "blink");
  world.Step(kFrame);

  GetParam().stop(host, a1);
  // Clearing after the stop leaves just the entries of the next frame, so the journal then lists
  // the routines still alive.
  Journal::Clear();
  world.Step(kFrame);
  EXPECT_EQ(Journal::entries(), GetParam().stillRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Stopping,
    ::testing::Values(
        StopCase{"ByHandle", [](Host& a, const RoutineHandle& h) { a.StopCoroutine(h); }, {"a2", "a3", "b1"}},
        StopCase{"ByName", [](Host& a, const RoutineHandle&) { a.StopCoroutine("blink"); }, {"a3", "b1"}},
        StopCase{"All", [](Host& a, const RoutineHandle&) { a.StopAllCoroutines(); }, {"b1"}},
        StopCase{
            "UnknownName", [](Host& a, const RoutineHandle&) { a.StopCoroutine("fly"); }, {"a1", "a2", "a3", "b1"}}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

// Routines that end themselves in different ways.
class SelfStopper : public Component {
 public:
  enum class Way { OwnHandle, OwnName, StopAll, StopAllInFirstSegment, DestroyOwnObject, DestroyOwnObjectNow };

  Routine Run(Way way) {
    // The first-segment way skips this wait, so it stops everything while StartCoroutine is still
    // on the call stack.
    if (way != Way::StopAllInFirstSegment) {
      co_await NextFrame{};
      Journal::Add("before stop");
    }
    switch (way) {
      case Way::OwnHandle:
        // The test fills in the handle after StartCoroutine returns. This way has waited a frame
        // by then, so the member is set when it is read.
        StopCoroutine(handle);
        break;
      case Way::OwnName:
        StopCoroutine("self");
        break;
      case Way::StopAll:
      case Way::StopAllInFirstSegment:
        StopAllCoroutines();
        break;
      case Way::DestroyOwnObject:
        world().Destroy(gameObject());
        break;
      case Way::DestroyOwnObjectNow:
        // The component may be gone once this returns, so nothing after it in the routine may
        // touch a member.
        world().DestroyImmediate(gameObject());
        break;
    }
    // A routine that stops itself still runs on to its next wait. Stopping means that it is not
    // resumed from here.
    co_await NextFrame{};
    Journal::Add("never");
  }
  RoutineHandle handle;
};

class StoppingItself : public RoutineTest, public ::testing::WithParamInterface<SelfStopper::Way> {};

TEST_P(StoppingItself, NeverResumesAgain) {
  const SelfStopper::Way way = GetParam();
  auto& self = world.CreateObject("Self").AddComponent<SelfStopper>();
  // Started before the other routine, so in frame 1 the sibling makes its entry before the stop
  // happens.
  RoutineHandle sibling = self.StartCoroutine(Forever("sibling"));
  // Kept here too: some ways free the component.
  const RoutineHandle run = self.StartCoroutine(self.Run(way), "self");
  // The object is still alive here in each case, since the ways that destroy it wait for the first
  // frame.
  self.handle = run;
  Frames(5);
  EXPECT_EQ(Journal::Count("never"), 0);
  EXPECT_EQ(Journal::Count("before stop"), way == SelfStopper::Way::StopAllInFirstSegment ? 0 : 1);
  EXPECT_FALSE(run.IsRunning());
  const bool siblingSurvives = way == SelfStopper::Way::OwnHandle || way == SelfStopper::Way::OwnName;
  EXPECT_EQ(sibling.IsRunning(), siblingSurvives);
  // A surviving sibling notes once at its start and once in each of five frames, which makes 6.
  // Stopped in the first segment it has just the starting entry, 1. Otherwise it has the start and
  // frame 1, 2.
  EXPECT_EQ(Journal::Count("sibling"), siblingSurvives ? 6 : way == SelfStopper::Way::StopAllInFirstSegment ? 1 : 2);
  // The sibling is the one routine that can be left, so stopped routines must also drop out of the
  // count.
  EXPECT_EQ(world.routines().runningCount(), siblingSurvives ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppingItself,
                         ::testing::Values(SelfStopper::Way::OwnHandle, SelfStopper::Way::OwnName,
                                           SelfStopper::Way::StopAll, SelfStopper::Way::StopAllInFirstSegment,
                                           SelfStopper::Way::DestroyOwnObject, SelfStopper::Way::DestroyOwnObjectNow));

// Owns the routine's code; the routine runs hosted on another component.
class Worker : public Component {
 public:
  // The loop writes to the worker's own counter, so the worker has to stay alive even though
  // another component hosts the routine. None of the cases destroys it.
  Routine Work() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  int steps = 0;
};

struct HostedCase {
  const char* name;
  std::function<void(GameObject& caller, GameObject& hostObject, Host& host)> act;
  bool keepsRunning;
};

void PrintTo(const HostedCase& c, std::ostream* os) { *os << c.name; }

class HostedRoutine : public RoutineTest, public ::testing::WithParamInterface<HostedCase> {};

TEST_P(HostedRoutine, LivesAndDiesWithItsHostNotItsCaller) {
  GameObject& callerObject = world.CreateObject("Caller");
  Worker& worker = callerObject.AddComponent<Worker>();
  // Calling Work() binds the routine to the worker, and StartCoroutine on the other component
  // makes that one its host. The counter is 1 after this line and 2 after the step.
  RoutineHandle handle = host.StartCoroutine(worker.Work());
  world.Step(kFrame);

  GetParam().act(callerObject, host.gameObject(), host);
  // Sampled after the action, so just the three later frames count. A running routine adds exactly
  // 3 and a stopped one adds 0.
  const int stepsBefore = worker.steps;
  Frames(3);
  EXPECT_EQ(handle.IsRunning(), GetParam().keepsRunning);
  EXPECT_EQ(worker.steps, GetParam().keepsRunning ? stepsBefore + 3 : stepsBefore);
}

// The host cases differ on purpose: deactivating the object ends the routine, while disabling just
// the component lets it run on. What is done to the caller has no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostedRoutine,
    ::testing::Values(
        HostedCase{"CallerDeactivated", [](GameObject& c, GameObject&, Host&) { c.SetActive(false); }, true},
        HostedCase{"HostDeactivated", [](GameObject&, GameObject& h, Host&) { h.SetActive(false); }, false},
        HostedCase{"HostDisabled", [](GameObject&, GameObject&, Host& h) { h.setEnabled(false); }, true},
        HostedCase{"CallerStopsAll",
                   [](GameObject& c, GameObject&, Host&) { c.GetComponent<Worker>()->StopAllCoroutines(); }, true},
        HostedCase{"HostStopsAll", [](GameObject&, GameObject&, Host& h) { h.StopAllCoroutines(); }, false}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndLogged) {
  LogCapture log;
  host.gameObject().SetActive(false);
  RoutineHandle handle = host.StartCoroutine(Segments("r", 1));
  // A refused start returns an invalid handle, and the empty journal below shows that not even the
  // first segment ran.
  EXPECT_FALSE(handle.IsValid());
  EXPECT_THAT(Journal::entries(), IsEmpty());
  // The line has to name the object, so that the refused start can be traced to it.
  EXPECT_TRUE(log.Contains("Host"));
}

}  // namespace
}  // namespace engine::test
