#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::test {

// A step that sums without rounding (1/8 s).
constexpr float kStep = 0.125f;

// Collects log lines while it lives.
class LogLines {
 public:
  LogLines() {
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogLines() { Log::SetSink(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool Contains(std::string_view text) const {
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// Names parameterised cases after their `name` member.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// A world with fresh clocks at time scale 1.
class FxTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    world.MakeCurrent();
  }
  void TearDown() override { Time::Reset(); }
  void Frames(int count, float dt = kStep) {
    for (int i = 0; i < count; ++i) world.Step(dt);
  }

  World world;
};

}  // namespace engine::test
