/*
 * Holds the shared fixture for animation tests. Setup empties the global sprite and animation
 * stores and registers the components; tests then build animators from JSON and step the world.
 * One helper component records the calls it receives as text, and another helper captures log
 * messages for counting.
 */
#include "tests/engine/anim/AnimTest.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine::test {

void EventLog::Level(float v) {
  char text[32];
  // %g drops trailing zeros, so 0.5 is recorded as "Level 0.5" and 2.0 as "Level 2".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  calls.push_back(prefix + "Level " + text);
}

const MethodTable& EventLog::methods() const {
  // Starts from a copy of the base component's table, so inherited methods stay callable by name.
  // It is built once and shared by all instances.
  static const MethodTable table = MethodTable(&Component::methods())
                                       .Add("Mark", &EventLog::Mark)
                                       .Add("Count", &EventLog::Count)
                                       .Add("Level", &EventLog::Level)
                                       .Add("Say", &EventLog::Say);
  return table;
}

LogLines::LogLines() {
  // The sink holds this object's address, so it must stay in place until the destructor puts the
  // previous sink back. Nested captures have to end in reverse order.
  previous_ = Log::SetSink([this](LogLevel, std::string_view message) { lines_.emplace_back(message); });
}

LogLines::~LogLines() { Log::SetSink(std::move(previous_)); }

// Counts lines, not occurrences: a line containing the text twice adds one.
int LogLines::Count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
}

void AnimTest::SetUp() {
  Time::Reset();
  Paths::SetAssetsDir(MORVO_TEST_DATA_DIR);
  Sprites::Clear();
  AnimationLibrary::Clear();
  SpriteRenderer::Register();
  WorldText::Register();
  RegisterAnimationComponents();
  ComponentRegistry::Register<EventLog>("EventLog");
  world.MakeCurrent();
}

void AnimTest::TearDown() {
  AnimationLibrary::Clear();
  Sprites::Clear();
  Time::Reset();
}

Animator& AnimTest::MakeAnimator(std::string_view controllerJson, GameObject* object) {
  // A fresh number for each call keeps several controllers in one test apart.
  const std::string name = "controller" + std::to_string(++controllers_);
  // EXPECT is used because ASSERT returns without a value, which a function returning a reference
  // can't do.
  EXPECT_TRUE(AnimationLibrary::AddController(name, controllerJson));
  if (!object) object = &world.CreateObject("Animated");
  Animator& animator = object->AddComponent<Animator>();
  animator.setController(name);
  return animator;
}

void AnimTest::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) world.Step(dt);
}

}  // namespace engine::test
