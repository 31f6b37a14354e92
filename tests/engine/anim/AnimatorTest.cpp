/*
 * Runs Animator on controllers written as JSON in the tests and checks the poses, state infos,
 * events and log lines that come out. Hold, Ramp and State build the JSON around localPosition.x:
 * a held value tells which state is showing, a ramp tells how far it has played, and a value in
 * between shows a blend. Time moves through world.Step or Frames, or through Animator::Update
 * where a test wants to move one animator by itself. Without a "defaultState" the first state
 * listed is the one that starts, so many tests never call Play.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/engine/anim/AnimTest.h"

namespace engine::test {
namespace {

// std::to_string writes six decimals, so 0.5 becomes "0.500000", which JSON reads as a number.
std::string Num(float v) { return std::to_string(v); }

// A clip holding localPosition.x at a value.
std::string Hold(float x, bool loop = true, float length = 1) {
  // The single key sits at 0 and spans no time, so the length is written out. Ramp needs none, as
  // its last key gives it.
  return R"({"loop": )" + std::string(loop ? "true" : "false") + R"(, "length": )" + Num(length) +
         R"(, "tracks": [{"property": "localPosition.x", "keys": [[0, )" + Num(x) + "]]}]}";
}

// A clip moving localPosition.x from `from` to `to` in `length` seconds.
std::string Ramp(float from, float to, float length = 1, bool loop = false) {
  return R"({"loop": )" + std::string(loop ? "true" : "false") +
         R"(, "tracks": [{"property": "localPosition.x", "keys": [[0, )" + Num(from) + "], [" + Num(length) + ", " +
         Num(to) + "]]}]}";
}

// `clip` is pasted in as a JSON object, without quotes, and `extra` must bring its own leading
// comma, as in `, "speed": 0.5`.
std::string State(const std::string& name, const std::string& clip, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "clip": )" + clip + extra + "}";
}

class AnimatorTest : public AnimTest {};

TEST_F(AnimatorTest, EveryEventKeyCrossedFiresOnceInOrderLoopsIncluded) {
  Animator& animator = MakeAnimator(R"({"states": [{"name": "tick", "clip": {"loop": true, "length": 1, "events": [
      {"time": 0.2, "function": "Count", "int": 1},
      {"time": 0.5, "function": "Count", "int": 2},
      {"time": 0.8, "function": "Count", "int": 3}]}}]})");
  EventLog& events = animator.gameObject().AddComponent<EventLog>();
  world.Step(0.9f);  // one long frame crosses three keys
  EXPECT_EQ(events.calls, (std::vector<std::string>{"Count 1", "Count 2", "Count 3"}));
  world.Step(1.0f);  // 0.9 -> 1.9: the loop gives them again
  EXPECT_EQ(events.calls.size(), 6u);
  EXPECT_EQ(events.calls[3], "Count 1");
  // 1.9 -> 2.9 crosses the keys at 2.2, 2.5 and 2.8. The end is 0.1 s past the last of them, so
  // rounding over thirty small steps can't change the count.
  Frames(30);  // one more pass in small frames: each key once
  EXPECT_EQ(events.calls.size(), 9u);
  EXPECT_EQ(events.calls.back(), "Count 3");
}

// The key's argument field picks what the method is given: none, "int", "float" or "string". Both
// logs sit on the animator's object and both get each call; the prefix keeps their lists apart.
TEST_F(AnimatorTest, EventsReachEveryComponentWithTheMethodAndUnansweredOnesAreLoggedOnce) {
  Animator& animator = MakeAnimator(R"({"states": [{"name": "talk", "clip": {"loop": true, "length": 1, "events": [
      {"time": 0, "function": "Mark"},
      {"time": 0.1, "function": "Count", "int": 7},
      {"time": 0.2, "function": "Level", "float": 0.5},
      {"time": 0.3, "function": "Say", "string": "hi"},
      {"time": 0.4, "function": "Nobody"}]}}]})");
  EventLog& first = animator.gameObject().AddComponent<EventLog>();
  EventLog& second = animator.gameObject().AddComponent<EventLog>();
  second.prefix = "2:";
  // Crosses all five keys, the one at time 0 included.
  world.Step(0.5f);
  EXPECT_EQ(first.calls, (std::vector<std::string>{"Mark", "Count 7", "Level 0.5", "Say hi"}));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"2:Mark", "2:Count 7", "2:Level 0.5", "2:Say hi"}));
  // Each frame is a whole pass of the loop, so four passes in all give 4 x 4 calls. "Nobody" comes
  // up in each pass too, yet is logged once.
  Frames(3, 1.0f);
  EXPECT_EQ(first.calls.size(), 4u * 4);
  EXPECT_EQ(log.Count("event method \"Nobody\""), 1);
}

// Plays another state from an animation event, the way clips hand over to each other.
class Handover : public Component {
 public:
  // Runs while the animator is still handing out events from its own update, so the state changes
  // underneath that update. It needs an Animator on the same object.
  void Next() { gameObject().GetComponent<Animator>()->CrossFade("b", 0.5f); }
  const MethodTable& methods() const override {
    // Built on the first call and shared by all instances. It starts from the base class's table
    // and adds the name that the clip's event key uses.
    static const MethodTable table = MethodTable(&Component::methods()).Add("Next", &Handover::Next);
    return table;
  }
};

TEST_F(AnimatorTest, AnEventMayStartACrossFadeOfItsOwnAnimator) {
  Animator& animator = MakeAnimator(R"({"states": [
      {"name": "a", "clip": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Next"}]}},
      {"name": "b", "clip": {"length": 1}}]})");
  animator.gameObject().AddComponent<Handover>();
  // Passes the key at 0.5, whose handler starts the fade within this step.
  world.Step(0.6f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.GetNextStateInfo().name, "b");
  // Twenty frames are about 0.67 s, longer than the fade of half of a's 1 s, so "b" has become the
  // current state.
  Frames(20);
  EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("b"));
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesOfBothStates) {
  Animator& animator = MakeAnimator("{\"states\": [" + State("left", Hold(0)) + "," + State("right", Hold(10)) + "]}");
  GameObject& o = animator.gameObject();
  world.Step(0);
  EXPECT_FLOAT_EQ(X(o), 0);
  animator.CrossFade("right", 0.5f);  // half of left's 1 s
  // Halfway through the 0.5 s fade both poses weigh one half: (0 + 10) / 2. Until the fade is over
  // the old state stays the current one and the new one is reported as next.
  world.Step(0.25f);
  EXPECT_NEAR(X(o), 5, 1e-4);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "left");
  EXPECT_EQ(animator.GetNextStateInfo().name, "right");
  // The fade's end makes the next state current and leaves the next info with an empty name.
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(X(o), 10);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "right");
  EXPECT_EQ(animator.GetNextStateInfo().name, "");
  animator.CrossFadeInFixedTime("left", 0.2f);
  // Here the duration is in seconds: 0.05 of 0.2 is a quarter of the way from 10 to 0.
  world.Step(0.05f);
  EXPECT_NEAR(X(o), 7.5f, 1e-4);
}

TEST_F(AnimatorTest, BothStatesKeepPlayingDuringACrossFadeAndTheNewOneStartsAtTheOffset) {
  Animator& animator = MakeAnimator("{\"states\": [" + State("up", Ramp(0, 10, 1, true)) + "," +
                                    State("down", Ramp(0, -10, 1, true)) + "]}");
  GameObject& o = animator.gameObject();
  world.Step(0.2f);                           // up at 2
  animator.CrossFade("down", 0.4f, 0, 0.5f);  // over 0.4 s; down starts at -5
  world.Step(0.2f);                           // up at 4, down at -7, halfway
  // An old state frozen at 2 would give -2.5, and a new one started without its offset would give
  // 1, so -1.5 proves both points.
  EXPECT_NEAR(X(o), (4 + -7) / 2.0f, 1e-3);
}

// The second fade blends from the mixed pose reached, 2.5, and not from the pose of either state.
// Halfway to "far" that gives (2.5 - 10) / 2 = -3.75.
TEST_F(AnimatorTest, ACrossFadeInterruptingAnotherStartsFromThePoseReached) {
  Animator& animator = MakeAnimator("{\"states\": [" + State("left", Hold(0)) + "," + State("right", Hold(10)) + "," +
                                    State("far", Hold(-10)) + "]}");
  GameObject& o = animator.gameObject();
  world.Step(0);
  animator.CrossFade("right", 1);
  world.Step(0.25f);
  ASSERT_NEAR(X(o), 2.5f, 1e-4);
  animator.CrossFade("far", 0.5f);
  // Applies the new fade at its very start, where a jump would show.
  world.Step(0);
  EXPECT_NEAR(X(o), 2.5f, 1e-4);  // no jump
  world.Step(0.25f);
  EXPECT_NEAR(X(o), (2.5f - 10) / 2, 1e-4);
  // Only 0.25 s of the fade is left, so this step finishes it.
  world.Step(0.3f);
  EXPECT_FLOAT_EQ(X(o), -10);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "far");
}

// A trigger is cleared by the transition that takes it, so the next state's transition on the same
// trigger doesn't fire. `fromState` takes the first match in list order, a to b, and stays there
// instead of going on to c. `fromAny` goes to c although a to b is listed first, and doesn't
// return to a.
TEST_F(AnimatorTest, ATriggerIsConsumedByOneTransitionOnly) {
  const std::string states =
      "\"states\": [" + State("a", Hold(0)) + "," + State("b", Hold(1)) + "," + State("c", Hold(2)) + "]";
  Animator& fromState = MakeAnimator(R"({"parameters": [{"name": "go", "type": "trigger"}], )" + states +
                                     R"(, "transitions": [
      {"from": "a", "to": "b", "conditions": [{"parameter": "go"}]},
      {"from": "a", "to": "c", "conditions": [{"parameter": "go"}]},
      {"from": "b", "to": "c", "conditions": [{"parameter": "go"}]}]})");
  // Any-state transitions come first.
  Animator& fromAny = MakeAnimator(R"({"parameters": [{"name": "go", "type": "trigger"}], )" + states +
                                   R"(, "transitions": [
      {"from": "a", "to": "b", "conditions": [{"parameter": "go"}]},
      {"from": "*", "to": "c", "conditions": [{"parameter": "go"}]},
      {"from": "c", "to": "a", "conditions": [{"parameter": "go"}]}]})");
  for (Animator* a : {&fromState, &fromAny}) {
    a->SetTrigger("go");
    // GetBool reads triggers too.
    EXPECT_TRUE(a->GetBool("go"));
  }
  Frames(10);
  EXPECT_EQ(fromState.GetCurrentStateInfo().name, "b");
  EXPECT_FALSE(fromState.GetBool("go"));
  EXPECT_FLOAT_EQ(X(fromState.gameObject()), 1);
  EXPECT_EQ(fromAny.GetCurrentStateInfo().name, "c");
  EXPECT_FALSE(fromAny.GetBool("go"));
}

// The trigger is set well before the exit time of 0.9 and has to wait for it. Both animators share
// the same steps; the only difference is the reset at 0.5 s.
TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesItOrItIsReset) {
  const std::string json = R"({"parameters": [{"name": "go", "type": "trigger"}], "states": [)" + State("a", Hold(0)) +
                           "," + State("b", Hold(1)) + R"(], "transitions": [
      {"from": "a", "to": "b", "exitTime": 0.9, "conditions": [{"parameter": "go"}]}]})";
  Animator& waiting = MakeAnimator(json);
  Animator& reset = MakeAnimator(json);
  waiting.SetTrigger("go");
  reset.SetTrigger("go");
  world.Step(0.5f);
  reset.ResetTrigger("go");
  EXPECT_EQ(waiting.GetCurrentStateInfo().name, "a");
  EXPECT_TRUE(waiting.GetBool("go"));
  // Goes from 0.5 to 1.0 and so crosses the exit time, where the waiting trigger is used up.
  world.Step(0.5f);
  EXPECT_EQ(waiting.GetCurrentStateInfo().name, "b");
  EXPECT_FALSE(waiting.GetBool("go"));
  // Two more seconds pass the exit time twice again, and without the trigger nothing happens.
  Frames(60);
  EXPECT_EQ(reset.GetCurrentStateInfo().name, "a");
}

// One row of the exit time table. `transition` is a piece of JSON without braces, put after "from"
// and "to". `steps` are seconds, and as "a" lasts 1 s they are normalized time as well. The two
// step numbers are indexes into `steps`, counted from 0.
struct ExitCase {
  const char* name;
  bool loop;
  const char* transition;  // from a to b
  std::vector<float> steps;
  int setOkAfterStep;  // -1: never
  int firstStepInB;    // -1: never
};

TEST_F(AnimatorTest, ExitTimeTransitions) {
  // In a looping state the exit time opens a window that lasts to the end of the pass. In the
  // third case time runs 0.6, 1.1, 1.3, 1.6 and "ok" comes after 1.1, when the window is shut, so
  // the state leaves on crossing 1.5. In the fourth it runs 0.6, 0.7, 0.8 with "ok" after 0.7, so
  // it leaves at 0.8 without crossing 0.5 again. A state that plays once has no next pass, and its
  // window stays open: "ok" after 1.6 works at 1.7.
  const ExitCase cases[] = {
      {"no conditions: leaves at the exit time", true, R"("exitTime": 0.75)", {0.7f, 0.1f}, -1, 1},
      {"a frame that jumps over the exit time still leaves",
       true,
       R"("exitTime": 0.9, "conditions": [{"parameter": "ok", "mode": "false"}])",
       {0.4f, 0.8f},
       -1,
       1},
      {"a looping state waits for the next pass when the condition comes late",
       true,
       R"("exitTime": 0.5, "conditions": [{"parameter": "ok"}])",
       {0.6f, 0.5f, 0.2f, 0.3f},
       1,
       3},
      {"inside the window the condition is checked every frame",
       true,
       R"("exitTime": 0.5, "conditions": [{"parameter": "ok"}])",
       {0.6f, 0.1f, 0.1f},
       1,
       2},
      {"a state that plays once stays open after the exit time",
       false,
       R"("exitTime": 1, "conditions": [{"parameter": "ok"}])",
       {0.9f, 0.2f, 0.5f, 0.1f},
       2,
       3},
      {"hasExitTime false ignores the exit time",
       true,
       R"("exitTime": 0.9, "hasExitTime": false, "conditions": [{"parameter": "ok"}])",
       {0.1f, 0.1f},
       0,
       1},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Animator& animator = MakeAnimator(R"({"parameters": [{"name": "ok", "type": "bool"}], "states": [)" +
                                      State("a", Hold(0, c.loop)) + "," + State("b", Hold(1)) +
                                      R"(], "transitions": [{"from": "a", "to": "b", )" + c.transition + "}]}");
    int inB = -1;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Update is called directly so that the animators left over from earlier rows stay where
      // they are.
      animator.Update(c.steps[i]);
      if (inB < 0 && animator.GetCurrentStateInfo().name == "b") inB = static_cast<int>(i);
      // Set after the update and after the state is read, so the condition can count from the next
      // step at the earliest.
      if (static_cast<int>(i) == c.setOkAfterStep) animator.SetBool("ok", true);
    }
    EXPECT_EQ(inB, c.firstStepInB);
  }
}

// An any-state transition normally skips the state it leads to: a second hit during "hurt" is
// neither obeyed nor used up. With canTransitionToSelf it restarts "hurt" and takes the trigger.
TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButTheirTargetUnlessAllowed) {
  const std::string states = "\"states\": [" + State("idle", Hold(0)) + "," + State("hurt", Hold(5, false)) + "]";
  // `self` is pasted in as a bare JSON true or false.
  auto json = [&](const char* self) {
    return R"({"parameters": [{"name": "hit", "type": "trigger"}], )" + states +
           R"(, "transitions": [
        {"from": "*", "to": "hurt", "conditions": [{"parameter": "hit"}], "canTransitionToSelf": )" +
           self + R"(},
        {"from": "hurt", "to": "idle", "exitTime": 1}]})";
  };
  Animator& once = MakeAnimator(json("false"));
  Animator& again = MakeAnimator(json("true"));
  for (Animator* a : {&once, &again}) {
    a->Update(0.2f);
    a->SetTrigger("hit");
    // The transition is taken in this update and "hurt" begins at 0; the 0.1 s isn't carried over
    // into it. That is why 0.5 + 0.1 reads 0.6 below, and why the restarted one reads 0.
    a->Update(0.1f);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "hurt");
    a->Update(0.5f);
    a->SetTrigger("hit");
    a->Update(0.1f);
  }
  EXPECT_NEAR(once.GetCurrentStateInfo().normalizedTime, 0.6f, 1e-4);  // not restarted
  EXPECT_TRUE(once.GetBool("hit"));                                    // nor consumed
  EXPECT_NEAR(again.GetCurrentStateInfo().normalizedTime, 0, 1e-4);    // restarted
  EXPECT_FALSE(again.GetBool("hit"));
  // 0.6 + 0.5 passes the exit time of 1. One update takes one transition here, so "idle" is seen
  // before the trigger acts in the next update.
  once.Update(0.5f);  // hurt ends: back to idle, where the waiting trigger sends it to hurt again
  EXPECT_EQ(once.GetCurrentStateInfo().name, "idle");
  once.Update(0.1f);
  EXPECT_EQ(once.GetCurrentStateInfo().name, "hurt");
}

// Each row sets one parameter and gives the transition a single update to fire. "greater" and
// "less" are strict: 0.5 against 0.5 fires neither. A bool condition without a mode asks for true.
TEST_F(AnimatorTest, ConditionModes) {
  struct Case {
    const char* condition;
    std::function<void(Animator&)> set;
    bool fires;
  };
  const Case cases[] = {
      {R"({"parameter": "f", "mode": "greater", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.6f); }, true},
      {R"({"parameter": "f", "mode": "greater", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
      {R"({"parameter": "f", "mode": "less", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.4f); }, true},
      {R"({"parameter": "f", "mode": "less", "value": 0.5})", [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
      {R"({"parameter": "i", "mode": "equals", "value": 3})", [](Animator& a) { a.SetInt("i", 3); }, true},
      {R"({"parameter": "i", "mode": "equals", "value": 3})", [](Animator& a) { a.SetInt("i", 2); }, false},
      {R"({"parameter": "i", "mode": "notEquals", "value": 3})", [](Animator& a) { a.SetInt("i", 2); }, true},
      {R"({"parameter": "i", "mode": "notEquals", "value": 3})", [](Animator& a) { a.SetInt("i", 3); }, false},
      {R"({"parameter": "i", "mode": "greater", "value": 3})", [](Animator& a) { a.SetInt("i", 4); }, true},
      {R"({"parameter": "i", "mode": "greater", "value": 3})", [](Animator& a) { a.SetInt("i", 3); }, false},
      {R"({"parameter": "i", "mode": "less", "value": 3})", [](Animator& a) { a.SetInt("i", 2); }, true},
      {R"({"parameter": "i", "mode": "less", "value": 3})", [](Animator& a) { a.SetInt("i", 3); }, false},
      {R"({"parameter": "b", "mode": "true"})", [](Animator& a) { a.SetBool("b", true); }, true},
      {R"({"parameter": "b"})", [](Animator& a) { a.SetBool("b", false); }, false},
      {R"({"parameter": "b", "mode": "false"})", [](Animator& a) { a.SetBool("b", false); }, true},
      {R"({"parameter": "b", "mode": "false"})", [](Animator& a) { a.SetBool("b", true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    // A new animator for each row, so no state or parameter carries over. The defaults differ from
    // most values set, for instance 9 against "less than 0.5", so a setter that did nothing would
    // show.
    Animator& animator = MakeAnimator(
        R"({"parameters": [{"name": "f", "type": "float", "default": 9}, {"name": "i", "type": "int", "default": 9},
                           {"name": "b", "type": "bool", "default": true}],
            "states": [)" +
        State("a", Hold(0)) + "," + State("b", Hold(1)) + R"(],
            "transitions": [{"from": "a", "to": "b", "conditions": [)" +
        c.condition + "]}]}");
    c.set(animator);
    // With no exit time and no fade, one frame is enough to be in "b".
    animator.Update(kFrame);
    EXPECT_EQ(animator.GetCurrentStateInfo().name == "b", c.fires);
  }
}

TEST_F(AnimatorTest, AnUnscaledAnimatorRunsWhileTheTimeScaleIsZero) {
  const std::string json =
      "{\"states\": [{\"name\": \"move\", \"clip\": {\"tracks\": [{\"property\": "
      "\"localPosition.x\", \"keys\": [[0, 0], [1, 10]]}], \"events\": [{\"time\": 0.25, "
      "\"function\": \"Mark\"}]}}]}";
  Animator& normal = MakeAnimator(json);
  Animator& unscaled = MakeAnimator(json);
  unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
  EventLog& normalEvents = normal.gameObject().AddComponent<EventLog>();
  EventLog& unscaledEvents = unscaled.gameObject().AddComponent<EventLog>();
  // The time scale belongs to the clock, not to one animator, so both are under it and only the
  // update mode tells them apart.
  Time::setTimeScale(0);
  // Half a second of real time: the unscaled one reaches 5 and passes its event key at 0.25, while
  // the other stays at 0 and fires nothing.
  Frames(15);
  EXPECT_NEAR(X(unscaled.gameObject()), 5, 1e-3);
  EXPECT_FLOAT_EQ(X(normal.gameObject()), 0);
  EXPECT_EQ(unscaledEvents.calls, std::vector<std::string>{"Mark"});
  EXPECT_TRUE(normalEvents.calls.empty());
  Time::setTimeScale(1);
  // The normal one starts from 0 now, 0.1 s giving 1; the half second spent at scale zero isn't
  // made up.
  Frames(3);
  EXPECT_NEAR(X(normal.gameObject()), 1, 1e-3);
}

// The two motions whose thresholds lie around the value share the weight: -50 is midway between
// -100 and 0, so x is (-10 + 0) / 2 = -5. Past the outermost thresholds the end clip plays alone,
// as for 250 and -999. The motions are listed out of order on purpose of the test: the result
// mustn't depend on it.
TEST_F(AnimatorTest, ABlendTreeMixesItsClipsByAFloat) {
  Animator& animator = MakeAnimator(R"({
    "parameters": [{"name": "position", "type": "float"}],
    "states": [{"name": "bend", "blendTree": {"parameter": "position", "motions": [
        {"clip": )" + Hold(10, true, 3) +
                                    R"(, "threshold": 100},
        {"clip": )" + Hold(-10) + R"(, "threshold": -100},
        {"clip": )" + Hold(0) + R"(, "threshold": 0}]}}]})");
  const std::pair<float, float> cases[] = {{-100, -10}, {-50, -5}, {0, 0}, {50, 5}, {100, 10}, {250, 10}, {-999, -10}};
  for (auto [position, x] : cases) {
    animator.SetFloat("position", position);
    world.Step(kFrame);
    EXPECT_NEAR(X(animator.gameObject()), x, 1e-4) << position;
  }
  // No step follows, so the length below is worked out from the parameter's value at the time of
  // the call.
  animator.SetFloat("position", 50);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().length, 2);  // half of 1 s, half of 3 s
}

TEST_F(AnimatorTest, ABlendTreeOfSpritesShowsTheHeaviestClip) {
  GameObject& digit = world.CreateObject("Digit");
  SpriteRenderer& renderer = digit.AddComponent<SpriteRenderer>();
  Animator& animator = MakeAnimator(R"({
    "parameters": [{"name": "value", "type": "float"}],
    "states": [{"name": "digit", "blendTree": {"parameter": "value", "motions": [
        {"clip": {"tracks": [{"property": "sprite", "keys": [[0, "a"]]}]}, "threshold": 0},
        {"clip": {"tracks": [{"property": "sprite", "keys": [[0, "b"]]}]}, "threshold": 1}]}}]})",
                                    &digit);
  for (auto [value, sprite] : {std::pair{0.0f, "a"}, {0.4f, "a"}, {0.6f, "b"}, {1.0f, "b"}}) {
    animator.SetFloat("value", value);
    world.Step(kFrame);
    // An ASSERT, since going on would read the name through a null pointer.
    ASSERT_NE(renderer.sprite, nullptr);
    EXPECT_EQ(renderer.sprite->name(), sprite) << value;
  }
}

TEST_F(AnimatorTest, PlayJumpsToANormalizedTimeOrKeepsGoingFromCurrent) {
  Animator& animator =
      MakeAnimator("{\"states\": [" + State("idle", Hold(0)) + "," + State("move", Ramp(0, 10, 2)) + "]}");
  GameObject& o = animator.gameObject();
  // The third argument is a share of the state's length: 0.5 of 2 s is 1 s, where the ramp is at
  // 5.
  animator.Play("move", 0, 0.5f);
  world.Step(0);
  EXPECT_FLOAT_EQ(X(o), 5);
  AnimatorStateInfo info = animator.GetCurrentStateInfo();
  EXPECT_EQ(info.name, "move");
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 2);
  EXPECT_FALSE(info.loop);
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(X(o), 7.5f);
  animator.Play("move");  // already playing: goes on
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.75f);
  // Giving a time restarts even the state that is playing, unlike the call without one above.
  animator.Play("move", -1, 0);
  world.Step(0);
  EXPECT_FLOAT_EQ(X(o), 0);
  animator.Play("idle");
  world.Step(1);
  animator.Play("move");  // another state: from its start
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
  // Play ends a cross-fade at once.
  animator.CrossFade("idle", 1);
  // Normalized time 1 is the end of the ramp, so x is 10 with nothing of the fade left in it.
  animator.Play("move", 0, 1);
  world.Step(0);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(X(o), 10);
  // A non-looping state runs past 1 and holds its last pose.
  world.Step(3);
  // Starting from 1, 3 s of a 2 s state add 1.5.
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 2.5f);
  EXPECT_FLOAT_EQ(X(o), 10);
  // An unknown name is logged and leaves the current state alone.
  animator.Play("nowhere");
  EXPECT_TRUE(log.Contains("no state \"nowhere\""));
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "move");
}

TEST_F(AnimatorTest, PlayingPastSeveralPassesOfALoopLandsInTheLastPass) {
  Animator& animator = MakeAnimator("{\"states\": [" + State("spin", Ramp(0, 10, 1, true)) + "]}");
  // Four whole passes drop out and 0.25 of a pass remains, so x is 2.5 and not the ramp's end.
  animator.Play("spin", 0, 4.25f);
  world.Step(0);
  EXPECT_NEAR(X(animator.gameObject()), 2.5f, 1e-4);
  EXPECT_TRUE(animator.GetCurrentStateInfo().loop);
}

// Paths start at the animator's object, and a track without a path drives that object itself. A
// track that finds no target is skipped, while the others go on working.
TEST_F(AnimatorTest, CurvesDriveObjectsByRelativePathAndMissingOnesAreLoggedOnce) {
  GameObject& root = world.CreateObject("Panda");
  GameObject& body = world.CreateObject("Body", &root);
  GameObject& arm = world.CreateObject("Arm", &body);
  // The z of 3 is there to show that a track on localPosition.x leaves the other axes alone. In
  // the same way the two-value localScale track leaves z at 1.
  arm.transform().setLocalPosition({0, 0, 3});
  Animator& animator = MakeAnimator(R"({"states": [{"name": "wave", "clip": {"loop": true, "tracks": [
      {"path": "Body/Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
      {"path": "Body/Arm", "property": "localPosition.x", "keys": [[0, 1]]},
      {"path": "Ghost", "property": "localPosition.x", "keys": [[0, 5]]},
      {"path": "Body", "property": "color.a", "keys": [[0, 0.5]]},
      {"property": "localScale", "keys": [[0, [2, 2]]]}]}}]})",
                                    &root);
  world.Step(0.5f);
  EXPECT_NEAR(arm.transform().localEulerAngles().z, 45, 1e-3);
  EXPECT_EQ(arm.transform().localPosition(), (Vec3{1, 0, 3}));
  EXPECT_EQ(root.transform().localScale(), (Vec3{2, 2, 1}));
  // The missing targets come up again in each of these frames and must not be logged again.
  Frames(5);
  EXPECT_EQ(log.Count("no object at \"Ghost\""), 1);
  EXPECT_EQ(log.Count("Body has no SpriteRenderer"), 1);
  // An object that appears later under the missing path is picked up in the next frame, so a
  // failed lookup isn't final.
  GameObject& ghost = world.CreateObject("Ghost", &root);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(X(ghost), 5);
  // The animator has just been driving this object. The frames that follow have to let go of it,
  // and only Body is left under the root.
  world.Destroy(ghost);
  Frames(2);
  EXPECT_EQ(root.transform().childCount(), 1);
  EXPECT_NE(animator.GetCurrentStateInfo().name, "");
}

// Sprite, active and enabled keys hold their value until the next key, while colours blend.
// "component" chooses whose property is meant when several kinds have one of that name.
TEST_F(AnimatorTest, SpriteActiveEnabledAndColourKeys) {
  GameObject& root = world.CreateObject("Root");
  SpriteRenderer& face = root.AddComponent<SpriteRenderer>();
  GameObject& hand = world.CreateObject("Hand", &root);
  SpriteRenderer& handRenderer = hand.AddComponent<SpriteRenderer>();
  GameObject& label = world.CreateObject("Label", &root);
  WorldText& text = label.AddComponent<WorldText>();
  MakeAnimator(R"({"states": [{"name": "show", "clip": {"length": 1, "tracks": [
      {"property": "sprite", "keys": [[0, "a"], [0.5, "b"]]},
      {"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 0]]]},
      {"path": "Hand", "property": "active", "keys": [[0, false], [0.5, true]]},
      {"path": "Hand", "property": "enabled", "component": "SpriteRenderer", "keys": [[0, true], [0.75, false]]},
      {"path": "Label", "property": "color.g", "component": "WorldText", "keys": [[0, 0], [1, 1]]}]}}]})",
               &root);
  // At 0.25 the sprite is still "a" and alpha has gone a quarter of the way from 1 to 0.
  world.Step(0.25f);
  ASSERT_NE(face.sprite, nullptr);
  EXPECT_EQ(face.sprite->name(), "a");
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_TRUE(handRenderer.enabled());
  EXPECT_NEAR(face.color.a, 0.75f, 1e-5);
  EXPECT_NEAR(text.color.g, 0.25f, 1e-5);
  // At 0.55, past the keys at 0.5. The animator sits on the root, so it can switch Hand back on
  // while Hand is inactive.
  world.Step(0.3f);
  EXPECT_EQ(face.sprite->name(), "b");
  EXPECT_TRUE(hand.activeSelf());
  world.Step(0.3f);
  EXPECT_FALSE(handRenderer.enabled());
}

// The ramp covers 10 in a second, so x after 0.1 s is the speed in effect: half for "slow", 3 for
// "driven" through the default of "mul", 2 when the animator itself runs double.
TEST_F(AnimatorTest, SpeedsScaleTimeAndZeroStandsStill) {
  const std::string json = R"({"parameters": [{"name": "mul", "type": "float", "default": 3}], "states": [)" +
                           State("move", Ramp(0, 10)) + "," + State("slow", Ramp(0, 10), R"(, "speed": 0.5)") + "," +
                           State("driven", Ramp(0, 10), R"(, "speedParameter": "mul")") + "," + State("end", Hold(-1)) +
                           R"(], "transitions": [{"from": "move", "to": "end", "exitTime": 0.5}]})";
  struct Case {
    const char* state;
    float animatorSpeed;
    float expectedX;
  };
  for (const Case& c : {Case{"move", 0, 0}, Case{"move", 2, 2}, Case{"slow", 1, 0.5f}, Case{"driven", 1, 3}}) {
    SCOPED_TRACE(c.state + std::string(" at ") + Num(c.animatorSpeed));
    Animator& animator = MakeAnimator(json);
    animator.speed = c.animatorSpeed;
    animator.Play(c.state);
    world.Step(0.1f);
    EXPECT_NEAR(X(animator.gameObject()), c.expectedX, 1e-4);
  }
  Animator& still = MakeAnimator(json);
  still.speed = 0;
  // Two seconds, which at speed 1 would be well past the exit time of 0.5.
  Frames(60);
  EXPECT_EQ(still.GetCurrentStateInfo().name, "move");  // the exit time never comes
  EXPECT_FLOAT_EQ(still.GetCurrentStateInfo().normalizedTime, 0);
}

// Time spent disabled or inactive is dropped, and coming back neither restarts the state nor
// catches up. The three steps of 0.1 s add up to x = 3, whatever lies between them.
TEST_F(AnimatorTest, ADisabledOrInactiveAnimatorDoesNotAdvanceAndGoesOnAfterwards) {
  Animator& animator = MakeAnimator("{\"states\": [" + State("move", Ramp(0, 10, 1)) + "]}");
  GameObject& o = animator.gameObject();
  world.Step(0.1f);
  animator.setEnabled(false);
  Frames(10);
  EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.1f, 1e-5);
  animator.setEnabled(true);
  world.Step(0.1f);
  EXPECT_NEAR(X(o), 2, 1e-4);
  o.SetActive(false);
  Frames(10);
  o.SetActive(true);
  world.Step(0.1f);
  EXPECT_NEAR(X(o), 3, 1e-4);
}

// The upper layer is mixed over the base by its weight: half of 10 over 0 gives 5, weight 1 hides
// the base and weight 0 hides the layer. It has no curve for y, so the base's y of 1 stays.
TEST_F(AnimatorTest, AnUpperLayerOverridesTheBaseByItsWeight) {
  Animator& animator = MakeAnimator(R"({"layers": [
      {"states": [{"name": "base", "clip": {"tracks": [{"property": "localPosition", "keys": [[0, [0, 1]]]}]}}]},
      {"name": "Top", "weight": 0.5, "states": [)" +
                                    State("top", Hold(10)) + "]}]}");
  GameObject& o = animator.gameObject();
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(X(o), 5);
  EXPECT_FLOAT_EQ(o.transform().localPosition().y, 1);
  animator.SetLayerWeight(1, 1);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(X(o), 10);
  animator.SetLayerWeight(1, 0);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(X(o), 0);
  EXPECT_EQ(animator.layerCount(), 2);
  EXPECT_TRUE(animator.HasState(1, "top"));
  EXPECT_FALSE(animator.HasState(0, "top"));
  animator.Play("top");  // found in the layer that has it
  EXPECT_EQ(animator.GetCurrentStateInfo(1).name, "top");
}

TEST_F(AnimatorTest, NamesThatDoNotExistAreLoggedOnceAndChangeNothing) {
  Animator& animator = MakeAnimator(R"({"parameters": [{"name": "f", "type": "float", "default": 2}], "states": [)" +
                                    State("a", Hold(0)) + "]}");
  animator.SetFloat("nope", 1);
  // The same wrong name a second time adds no log line.
  animator.SetFloat("nope", 1);
  EXPECT_EQ(log.Count("no float parameter \"nope\""), 1);
  // The type has to match: the write is ignored and the float keeps its 2, while GetInt on it
  // gives 0.
  animator.SetBool("f", true);  // a float, not a bool
  EXPECT_FLOAT_EQ(animator.GetFloat("f"), 2);
  EXPECT_EQ(animator.GetInt("f"), 0);
  EXPECT_FALSE(animator.HasParameter("nope"));
  // A layer out of range gives an info with an empty name.
  EXPECT_EQ(animator.GetCurrentStateInfo(3).name, "");
  EXPECT_TRUE(log.Contains("no layer 3"));
  animator.CrossFade("b", 0.5f, 0);
  EXPECT_TRUE(log.Contains("no state \"b\" in layer 0"));
  animator.Rebind();
  EXPECT_FLOAT_EQ(animator.GetFloat("f"), 2);

  GameObject& bare = world.CreateObject("Bare");
  Animator& none = bare.AddComponent<Animator>();
  none.setController("does_not_exist");
  // Frames and calls on an animator whose controller wasn't found change nothing, and neither the
  // component's message nor the one naming the file is repeated.
  Frames(3);
  none.SetTrigger("x");
  none.Play("x");
  EXPECT_EQ(log.Count("Animator on Bare: no controller \"does_not_exist\""), 1);
  EXPECT_EQ(log.Count("animations/does_not_exist.controller.json"), 1);
}

// Rebind puts parameters back to their defaults and goes to "defaultState", which is "b" here
// although "a" is listed first.
TEST_F(AnimatorTest, RebindStartsOverFromTheDefaults) {
  Animator& animator =
      MakeAnimator(R"({"parameters": [{"name": "n", "type": "int", "default": 4}], "defaultState": "b", "states": [)" +
                   State("a", Hold(0)) + "," + State("b", Hold(1)) + "]}");
  animator.SetInt("n", 9);
  animator.Play("a");
  world.Step(0.3f);
  animator.Rebind();
  // Read without a step in between: Rebind takes effect at once.
  EXPECT_EQ(animator.GetInt("n"), 4);
  EXPECT_EQ(animator.GetCurrentStateInfo().name, "b");
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0);
}

}  // namespace
}  // namespace engine::test
