// Creation, first-frame, per-frame and fixed-step order; what a disabled or inactive component still gets.
#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifeCycleTest = CoreTest;

TEST_F(LifeCycleTest, SceneExecutionOrderSetsCreationFirstFrameAndFrameOrder) {
  // Objects are listed late-first so that only the execution order can put "early" first.
  ASSERT_TRUE(SceneLoader::Build(world, ParseDocument(R"({
    "name": "order",
    "executionOrder": {"ProbeEarly": -10, "ProbeLate": 10},
    "objects": [
      {"name": "A", "components": [{"type": "ProbeLate", "label": "late1"}, {"type": "Probe", "label": "mid1"}]},
      {"name": "B", "components": [{"type": "Probe", "label": "mid2"}],
       "children": [{"name": "B1", "components": [{"type": "ProbeEarly", "label": "early1"}]}]},
      {"name": "C", "components": [{"type": "ProbeLate", "label": "late2"}, {"type": "ProbeEarly", "label": "early2"}]}
    ]})")));

  // ProbeEarly is at -10, ProbeLate at 10, and the unlisted Probe falls between them. Ties follow
  // the scene with children inside their parent: B1 comes under B and so before C, which puts
  // early1 ahead of early2.
  const std::vector<std::string> order = {"early1", "early2", "mid1", "mid2", "late1", "late2"};
  EXPECT_EQ(Journal::Only("create"), order);
  EXPECT_THAT(Journal::Only("first"), IsEmpty()) << "loading alone must not start anything";

  world.Step(kFrame);
  EXPECT_EQ(Journal::Only("first"), order);
  EXPECT_EQ(Journal::Only("frame"), order);
  EXPECT_EQ(Journal::Only("after"), order);
  // Each phase is a full pass over all components. Comparing the last entry of one phase with the
  // first entry of the next proves that the passes do not interleave.
  EXPECT_LT(Journal::IndexOf("early2.first"), Journal::IndexOf("early1.frame")) << "every first frame before frames";
  EXPECT_LT(Journal::IndexOf("late2.frame"), Journal::IndexOf("early1.after")) << "after-frame follows every frame";
}

TEST_F(LifeCycleTest, CodeAddedComponentsAreCreatedAtOnceButStartInExecutionOrder) {
  world.SetExecutionOrder("Late", 5);
  world.SetExecutionOrder("Early", -5);
  GameObject& a = world.CreateObject("A");
  AddProbe(a, "late", "Late");
  AddProbe(a, "mid", "Probe");
  AddProbe(a, "early", "Early");
  AddProbe(world.CreateObject("B"), "mid2", "Probe");
  // Creation happens inside each AddProbe call, so it follows the order of the calls and the
  // execution order has no say in it.
  EXPECT_THAT(Journal::Only("create"), ElementsAre("late", "mid", "early", "mid2"));

  world.Step(kFrame);
  // The execution order applies from the first frame on: -5, then the two plain probes in the
  // order they were added, then 5.
  EXPECT_THAT(Journal::Only("first"), ElementsAre("early", "mid", "mid2", "late"));
  EXPECT_THAT(Journal::Only("frame"), ElementsAre("early", "mid", "mid2", "late"));
}

TEST_F(LifeCycleTest, ObjectInactiveAtLoadIsCreatedOnlyWhenFirstActivated) {
  ASSERT_TRUE(SceneLoader::Build(world, ParseDocument(R"({
    "name": "hidden",
    "objects": [
      {"name": "Shown", "components": [{"type": "Probe", "label": "shown"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}],
       "children": [{"name": "Inner", "components": [{"type": "Probe", "label": "inner"}]}]}
    ]})")));
  Frames(3);
  // Inner is not marked inactive itself, but its parent is, and that is enough to hold back its
  // creation too.
  EXPECT_THAT(Journal::Only("create"), ElementsAre("shown"));
  EXPECT_THAT(Journal::Only("first"), ElementsAre("shown"));

  Journal::Clear();
  GameObject* hidden = world.Find("Hidden");
  ASSERT_NE(hidden, nullptr);
  hidden->SetActive(true);
  // The whole subtree is created before SetActive returns, parent before child. The first-frame
  // call still waits for the next Step.
  EXPECT_THAT(Journal::Only("create"), ElementsAre("hidden", "inner")) << "created inside SetActive";
  EXPECT_THAT(Journal::Only("first"), IsEmpty());

  world.Step(kFrame);
  EXPECT_THAT(Journal::Only("first"), ElementsAre("hidden", "inner"));
  EXPECT_LT(Journal::IndexOf("inner.first"), Journal::IndexOf("hidden.frame"));

  // Switching off and on again must repeat neither creation nor the first frame, so both counts
  // stay at 1 for the object's whole life.
  hidden->SetActive(false);
  hidden->SetActive(true);
  Frames(2);
  EXPECT_EQ(Journal::Count("hidden.create"), 1);
  EXPECT_EQ(Journal::Count("hidden.first"), 1);
}

struct StartCase {
  bool enabled;
  bool active;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "enabled " << c.enabled << ", active " << c.active; }

class FirstFrameGate : public LifeCycleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FirstFrameGate, FirstFrameRunsOnceBeforeTheFirstFrameWhenEnabledAndActive) {
  const StartCase c = GetParam();
  GameObject& object = world.CreateObject("Object");
  // The state is set before the component is added, so in the inactive cases the component joins
  // an object that is already inactive.
  object.SetActive(c.active);
  Probe& probe = AddProbe(object, "p");
  probe.setEnabled(c.enabled);

  Frames(2);
  // Only the case with both flags set runs, and it gets one first-frame call and two frame calls
  // from the two frames.
  const bool runs = c.enabled && c.active;
  EXPECT_EQ(Journal::Count("p.first"), runs ? 1 : 0);
  EXPECT_EQ(Journal::Count("p.frame"), runs ? 2 : 0);

  // From here every case is enabled and active. Those held back so far now get their first frame,
  // and the one that already had it must not get another, so the count is 1 for all four.
  object.SetActive(true);
  probe.setEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("p.first"), 1);
  EXPECT_LT(Journal::IndexOf("p.first"), Journal::IndexOf("p.frame"));

  // Both switches are toggled in turn, with a frame in between, to show that neither way of
  // stopping resets the record of the first frame.
  probe.setEnabled(false);
  world.Step(kFrame);
  object.SetActive(false);
  object.SetActive(true);
  probe.setEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("p.first"), 1) << "first frame never runs twice";
}

INSTANTIATE_TEST_SUITE_P(EnabledActive, FirstFrameGate,
                         ::testing::Values(StartCase{true, true}, StartCase{false, true}, StartCase{true, false},
                                           StartCase{false, false}));

// Counts its routine's frames; the routine is hosted on the component itself.
class Ticker : public Probe {
 public:
  using Probe::Probe;
  // Each resume adds one and then suspends until the next frame. The loop has no exit, so the
  // routine ends only when it is stopped from outside.
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

TEST_F(LifeCycleTest, DisabledComponentStillGetsDelayedCallsMessagesAndRoutines) {
  // With this step length every frame holds physics steps at normal time scale, so the zero
  // physics count below is due to the component being disabled.
  Time::setFixedDeltaTime(1.0f / 60.0f);
  GameObject& object = world.CreateObject("Object");
  // The cast relies on the component being the Ticker made in this same statement.
  auto& ticker = static_cast<Ticker&>(object.AddComponent(std::make_unique<Ticker>("t"), "Ticker"));
  RoutineHandle routine = ticker.StartCoroutine(ticker.Tick());
  world.Step(kFrame);
  // Clearing here, after the component has started, leaves only what happens while it is disabled
  // in the counts below.
  Journal::Clear();
  const int ticksBefore = ticker.ticks;

  ticker.setEnabled(false);
  // The delay is shorter than the three frames that follow, so the call falls due within them.
  ticker.Invoke("Ping", 0.05f);
  Frames(3);
  EXPECT_EQ(Journal::Count("t.frame"), 0);
  EXPECT_EQ(Journal::Count("t.after"), 0);
  EXPECT_EQ(Journal::Count("t.physics"), 0);
  EXPECT_EQ(Journal::Count("t.Ping"), 1) << "delayed call reaches a disabled component";
  EXPECT_EQ(object.SendMessage("Ping"), 1);
  EXPECT_EQ(Journal::Count("t.Ping"), 2) << "call by name reaches a disabled component";
  EXPECT_EQ(ticker.ticks, ticksBefore + 3) << "routines keep running while disabled";
  EXPECT_TRUE(routine.IsRunning());
}

TEST_F(LifeCycleTest, DeactivatingStopsRoutinesForGood) {
  GameObject& object = world.CreateObject("Object");
  auto& ticker = static_cast<Ticker&>(object.AddComponent(std::make_unique<Ticker>("t"), "Ticker"));
  RoutineHandle routine = ticker.StartCoroutine(ticker.Tick());
  world.Step(kFrame);
  const int ticksBefore = ticker.ticks;

  object.SetActive(false);
  // The routine is stopped inside SetActive, with no Step in between. Disabling a component, by
  // contrast, leaves its routines running.
  EXPECT_FALSE(routine.IsRunning());
  Frames(2);
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(ticker.ticks, ticksBefore) << "reactivation does not resume a stopped routine";
}

TEST_F(LifeCycleTest, DestroyingStopsRoutinesAndCancelsDelayedCalls) {
  GameObject& object = world.CreateObject("Object");
  auto& ticker = static_cast<Ticker&>(object.AddComponent(std::make_unique<Ticker>("t"), "Ticker"));
  // The counter is a local of the test, so it can still be read after the component is gone;
  // ticker must not be used after that.
  int ticks = 0;
  // A routine hosted on the doomed component that writes outside it: it must never run again.
  auto counting = [](int& counter) -> Routine {
    for (;;) {
      ++counter;
      co_await NextFrame{};
    }
  };
  // The counter is passed as a parameter, not captured: a coroutine keeps its parameters in its
  // own frame, while captures stay in the lambda object. As it is a reference, ticks must outlive
  // the routine.
  RoutineHandle routine = ticker.StartCoroutine(counting(ticks));
  // Neither delay runs out before the object is destroyed, but both would do so during the 30
  // frames afterwards. A call that was not cancelled would therefore show up in the Ping count.
  ticker.Invoke("Ping", 0.5f);
  ticker.InvokeRepeating("Ping", 0.2f, 0.1f);
  world.Step(kFrame);

  world.Destroy(object);
  // Destroy takes effect in the next Step, so the tick count to compare with is read only after
  // it.
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("t.destroyed"), 1);
  EXPECT_FALSE(routine.IsRunning());
  const int ticksAtDestruction = ticks;
  Frames(30);
  EXPECT_EQ(ticks, ticksAtDestruction);
  EXPECT_EQ(Journal::Count("t.Ping"), 0);
  EXPECT_EQ(world.Find("Object"), nullptr);
}

TEST_F(LifeCycleTest, DestroyImmediateDuringFrameSkipsTheVictimAndRunsOthersOnce) {
  // "killer" runs first and removes "victim"'s object in the middle of the frame loop.
  class Killer : public Probe {
   public:
    using Probe::Probe;
    void OnFrame() override {
      Probe::OnFrame();
      // Find returns null once the victim is gone, so the second Step destroys nothing. The base
      // call comes first so that the killer's own frame is logged before the removal.
      if (GameObject* victim = world().Find("Victim")) world().DestroyImmediate(*victim);
    }
  };
  // Order -1 puts the killer ahead of the plain probes, so the victim is removed before its turn
  // in the same pass.
  world.SetExecutionOrder("Killer", -1);
  world.CreateObject("Killer").AddComponent(std::make_unique<Killer>("killer"), "Killer");
  AddProbe(world.CreateObject("Victim"), "victim");
  AddProbe(world.CreateObject("Bystander"), "bystander");
  AddProbe(world.CreateObject("Last"), "last");

  world.Step(kFrame);
  // Removing an entry during the loop must neither skip the component after it, the bystander, nor
  // run a later one twice.
  EXPECT_THAT(Journal::Only("frame"), ElementsAre("killer", "bystander", "last"));
  EXPECT_THAT(Journal::Only("after"), ElementsAre("killer", "bystander", "last"));
  EXPECT_EQ(Journal::Count("victim.destroyed"), 1);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("last.frame"), 2);
}

TEST_F(LifeCycleTest, DestroyImmediateDuringPauseBroadcastSkipsTheVictim) {
  class PauseKiller : public Probe {
   public:
    using Probe::Probe;
    void OnAppPause(bool) override {
      Journal::Add(label + ".pause");
      if (GameObject* victim = world().Find("Victim")) world().DestroyImmediate(*victim);
    }
  };
  class PauseProbe : public Probe {
   public:
    using Probe::Probe;
    void OnAppPause(bool) override { Journal::Add(label + ".pause"); }
  };
  // No execution order is set here, so the broadcast follows creation order. The killer must be
  // created before the victim for the victim's turn to be still to come.
  world.CreateObject("Killer").AddComponent(std::make_unique<PauseKiller>("killer"), "PauseKiller");
  world.CreateObject("Victim").AddComponent(std::make_unique<PauseProbe>("victim"), "PauseProbe");
  world.CreateObject("Other").AddComponent(std::make_unique<PauseProbe>("other"), "PauseProbe");
  // Lets all three start before the broadcast; it is also the first of the two frames counted for
  // "other" at the end.
  world.Step(kFrame);

  world.BroadcastAppPause(true);
  EXPECT_THAT(Journal::Only("pause"), ElementsAre("killer", "other"));
  EXPECT_EQ(Journal::Count("victim.destroyed"), 1);
  EXPECT_EQ(world.Find("Victim"), nullptr);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("other.frame"), 2);
}

struct StepCase {
  float timeScale;
  int stepsPerFrame;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }

class FixedSteps : public LifeCycleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, StepsFollowScaledTime) {
  Time::setFixedDeltaTime(1.0f / 60.0f);
  Probe& probe = AddProbe(world.CreateObject("Body"), "body");
  world.Step(kFrame);  // first frame: physics waits for the component to start
  Time::setTimeScale(GetParam().timeScale);
  // A long run would expose rounding drift: if the time carried from frame to frame were slightly
  // off, some frame would sooner or later get one step too many or too few.
  for (int frame = 0; frame < 300; ++frame) {
    // Cleared on each pass, so that the count and the positions below belong to this frame alone.
    Journal::Clear();
    world.Step(kFrame);
    ASSERT_EQ(Journal::Count("body.physics"), GetParam().stepsPerFrame) << "frame " << frame;
    // Physics comes before the frame call. At time scale 0 there is no physics entry, so this also
    // relies on IndexOf placing a missing entry before a present one.
    ASSERT_LT(Journal::IndexOf("body.physics"), Journal::IndexOf("body.frame"));
  }
  // At time scale 0 no step ever ran, so there is no step length to check. Otherwise it is 1/60 at
  // scale 1 and at 0.5 alike: scaling changes the number of steps, not their length.
  if (GetParam().stepsPerFrame > 0) {
    EXPECT_FLOAT_EQ(probe.lastStep, 1.0f / 60.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(StepCase{1.0f, 2}, StepCase{0.5f, 1}, StepCase{0.0f, 0}));

TEST_F(LifeCycleTest, NoBurstOfStepsAfterAPause) {
  Time::setFixedDeltaTime(1.0f / 60.0f);
  AddProbe(world.CreateObject("Body"), "body");
  world.Step(kFrame);
  Time::setTimeScale(0);
  Frames(20);
  // The journal has not been cleared yet, so this covers the opening frame as well as the 20
  // paused ones.
  EXPECT_EQ(Journal::Count("body.physics"), 0);
  Time::setTimeScale(1);
  Journal::Clear();
  world.Step(kFrame);
  // Paused frames add nothing to the time owed to physics, so the first frame after the pause gets
  // the usual two steps.
  EXPECT_EQ(Journal::Count("body.physics"), 2);
}

}  // namespace
}  // namespace engine::test
