#pragma once

#include <cstdint>

namespace engine {

// Frame clocks. The runtime advances them once a frame; everything reads them.
// Scaled time stops while the time scale is 0; unscaled time always runs.
class Time {
 public:
  static float deltaTime() { return state_.delta; }
  static float unscaledDeltaTime() { return state_.unscaledDelta; }
  static double time() { return state_.time; }
  static double unscaledTime() { return state_.unscaledTime; }
  static float timeScale() { return state_.timeScale; }
  static void setTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return state_.fixedDelta; }
  static void setFixedDeltaTime(float step) { state_.fixedDelta = step; }
  static std::int64_t frameCount() { return state_.frame; }

  // Runtime side.
  static void BeginFrame(float unscaledDelta);
  static void Reset();

 private:
  struct State {
    float delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0;
    float timeScale = 1;
    float fixedDelta = 1.0f / 60.0f;
    std::int64_t frame = 0;
  };
  static State state_;
};

}  // namespace engine
