/*
 * Parses animator controllers from inline JSON and checks the resulting layers, states,
 * transitions and parameters. Names in the JSON become indexes in the result: a transition refers
 * to its states by position, and a state lists its transitions by their position in the layer. A
 * part that cannot be used is logged and then dropped or replaced by a default, so the tests check
 * both what remains and what the log says. Null comes back when the text is not a JSON object.
 */
#include <gtest/gtest.h>

#include "engine/anim/ControllerReader.h"
#include "tests/engine/anim/AnimTest.h"

namespace engine::test {
namespace {

class ControllerReaderTest : public AnimTest {
 protected:
  // The lookup passed in finds no clip for any name, so no test here depends on files. A state
  // that should play something must carry its clip as an inline object; a clip given by name
  // counts as missing.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json) {
    return ControllerReader::Parse(json, "c", [](std::string_view) { return nullptr; });
  }
};

// A piece of an object, not valid JSON alone: callers put "{" before it and go on with a comma.
// The tests use the order as indexes, with f at 0, i at 1, b at 2 and t at 3.
constexpr const char* kParameters = R"("parameters": [
    {"name": "f", "type": "float", "default": 0.5},
    {"name": "i", "type": "int", "default": 2},
    {"name": "b", "type": "bool", "default": true},
    {"name": "t", "type": "trigger"}])";

TEST_F(ControllerReaderTest, ParametersLayersStatesAndTransitions) {
  auto c = Parse(std::string("{") + kParameters + R"(,
    "layers": [
      {"defaultState": "b",
       "states": [{"name": "a", "clip": {"length": 1}}, {"name": "b", "clip": {"length": 2}, "speed": 2}],
       "transitions": [
         {"from": "a", "to": "b", "conditions": [{"parameter": "t"}], "duration": 0.25},
         {"from": "*", "to": "a", "exitTime": 0.5, "duration": 0.1, "fixedDuration": true, "offset": 0.2}]},
      {"name": "Top", "weight": 0.5, "states": [{"name": "x", "clip": {"length": 1}}]}]})");
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_FLOAT_EQ(c->parameters[0].defaultFloat, 0.5f);
  EXPECT_EQ(c->parameters[1].defaultInt, 2);
  EXPECT_TRUE(c->parameters[2].defaultBool);
  EXPECT_EQ(c->FindParameter("t"), 3);
  ASSERT_EQ(c->layers.size(), 2u);
  const LayerDef& base = c->layers[0];
  // The first layer has no name in the JSON and gets this one.
  EXPECT_EQ(base.name, "Base Layer");
  // "b" is the second state, so the name resolves to 1 rather than to the first state.
  EXPECT_EQ(base.defaultState, 1);
  EXPECT_FLOAT_EQ(base.states[1].speed, 2);
  ASSERT_EQ(base.transitions.size(), 2u);
  // The transition from "a" is number 0 of the layer and is listed by that state. The one from "*"
  // is number 1 and belongs to no single state, so it is found in anyStateTransitions instead.
  EXPECT_EQ(base.states[0].transitions, std::vector<int>{0});
  EXPECT_EQ(base.anyStateTransitions, std::vector<int>{1});
  const TransitionDef& any = base.transitions[1];
  EXPECT_TRUE(any.hasExitTime);
  EXPECT_FLOAT_EQ(any.exitTime, 0.5f);
  EXPECT_TRUE(any.fixedDuration);
  EXPECT_FLOAT_EQ(any.offset, 0.2f);
  EXPECT_FALSE(base.transitions[0].hasExitTime);
  EXPECT_EQ(c->layers[1].name, "Top");
  EXPECT_FLOAT_EQ(c->layers[1].weight, 0.5f);
  // Inline clips of both layers go into one list on the controller: two from the first and one
  // from "Top".
  EXPECT_EQ(c->clips.size(), 3u);
}

// Each faulty transition is logged and left out; the good one after it stays.
TEST_F(ControllerReaderTest, TransitionsThatCannotBeEvaluatedAreLeftOut) {
  // In order: unknown target, no source, unknown parameter, a float without a mode, a float tested
  // for equality, a trigger tested for false, an int comparison without a value, and an unknown
  // mode. A condition with just a parameter is fine for a trigger, as the test above shows.
  const char* faulty[] = {
      R"({"from": "a", "to": "nowhere"})",
      R"({"to": "b"})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "missing"}]})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "f"}]})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "f", "mode": "equals", "value": 1}]})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "t", "mode": "false"}]})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "i", "mode": "greater"}]})",
      R"({"from": "a", "to": "b", "conditions": [{"parameter": "b", "mode": "sometimes"}]})",
  };
  for (const char* transition : faulty) {
    SCOPED_TRACE(transition);
    // The log keeps growing through the loop, so a message for this case shows as growth over the
    // count taken here.
    const int before = static_cast<int>(log.lines().size());
    auto c =
        Parse(std::string("{") + kParameters + R"(, "states": [{"name": "a", "clip": {}}, {"name": "b", "clip": {}}],
      "transitions": [)" +
              transition + R"(, {"from": "b", "to": "a"}]})");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->layers.at(0).transitions.size(), 1u);
    // Index 1 is "b", the source of the good transition. None of the faulty ones start there, so
    // this tells which of the two was kept.
    EXPECT_EQ(c->layers[0].transitions[0].from, 1);
    EXPECT_GT(static_cast<int>(log.lines().size()), before);
  }
}

TEST_F(ControllerReaderTest, BadStatesAndParametersAreLoggedTheRestLoads) {
  auto c = Parse(R"({
    "parameters": [{"name": "p", "type": "float"}, {"name": "p", "type": "int"}, {"name": "q", "type": "vector"},
                   {"name": "n", "type": "int"}],
    "defaultState": "nope",
    "states": [
      {"name": "a", "clip": "unknown"},
      {"name": "a", "clip": {}},
      {"name": "*", "clip": {}},
      {"name": "tree", "blendTree": {"parameter": "n", "motions": []}},
      {"name": "spin", "clip": {}, "speedParameter": "n"}]})");
  ASSERT_NE(c, nullptr);
  // The second "p" and the unknown type "vector" are dropped, which leaves the float p and the int
  // n.
  EXPECT_EQ(c->parameters.size(), 2u);
  const LayerDef& layer = c->layers.at(0);
  // The second "a" is dropped as a duplicate, and "*" because it stands for any state in
  // transitions. That leaves a, tree and spin at 0, 1 and 2.
  ASSERT_EQ(layer.states.size(), 3u);
  // The unknown default name falls back to the first state.
  EXPECT_EQ(layer.defaultState, 0);
  EXPECT_EQ(layer.states[0].motion.clip, -1);  // plays nothing
  EXPECT_FALSE(layer.states[1].motion.isBlendTree());
  // Speed must come from a float parameter and n is an int, so the link is cut while the state
  // stays.
  EXPECT_EQ(layer.states[2].speedParameter, -1);
  for (const char* text : {"declared twice", "\"type\"", "no default state", "no clip \"unknown\"", "not \"*\"",
                           "\"n\" is not a float parameter"})
    EXPECT_TRUE(log.Contains(text)) << text;
  EXPECT_EQ(Parse("[]"), nullptr);
}

}  // namespace
}  // namespace engine::test
