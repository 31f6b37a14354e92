/*
 * Steps the world by fixed frame times and checks the rate and the text that the counter shows,
 * with the game clock stopped for the first reading.
 */
#include "engine/core/Time.h"
#include "engine/ui/FrameRateCounter.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace engine {
namespace {

using FrameRateCounterTest = CanvasFixture;

TEST_F(FrameRateCounterTest, CountsFramesOverRealTimeWhateverTheTimeScale) {
  FrameRateCounter& fps = Widget("fps", {0, 1}, {0, 0}, {120, 30}).AddComponent<FrameRateCounter>();
  EXPECT_EQ(fps.framesPerSecond(), 0);
  Time::setTimeScale(0);
  // 15 frames in 0.5 s make 30 a second.
  for (int i = 0; i < 15; ++i) world_->Step(1.0f / 30);
  Time::setTimeScale(1);
  EXPECT_NEAR(fps.framesPerSecond(), 30, 0.01f);
  EXPECT_EQ(fps.text, "30.0 FPS");
  // Slower frames show at the next reading, not before.
  for (int i = 0; i < 4; ++i) world_->Step(0.1f);
  EXPECT_EQ(fps.text, "30.0 FPS");
  // The fifth frame completes 0.5 s: 5 / 0.5 = 10.
  world_->Step(0.1f);
  EXPECT_NEAR(fps.framesPerSecond(), 10, 0.01f);
}

}  // namespace
}  // namespace engine
