#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 30.0f;

// Receives animation events and notes them: "Mark", "Count 3", "Level 0.5", "Say hi".
class EventLog : public Component {
 public:
  void Mark() { calls.push_back(prefix + "Mark"); }
  void Count(int n) { calls.push_back(prefix + "Count " + std::to_string(n)); }
  void Level(float v);
  void Say(const std::string& text) { calls.push_back(prefix + "Say " + text); }
  const MethodTable& methods() const override;

  std::string prefix;
  std::vector<std::string> calls;
};

// Collects log lines while it lives.
class LogLines {
 public:
  LogLines();
  ~LogLines();
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// A fresh world, clocks and animation library per test; assets come from this folder's data/.
class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An animator on `object` (a new object "Animated" when null) running the controller described.
  Animator& MakeAnimator(std::string_view controllerJson, GameObject* object = nullptr);
  void Frames(int count, float dt = kFrame);
  static float X(const GameObject& object) { return object.transform().localPosition().x; }

  World world;
  LogLines log;
  int controllers_ = 0;
};

}  // namespace engine::test
