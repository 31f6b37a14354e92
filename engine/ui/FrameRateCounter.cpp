/*
 * Counts frames until the interval has passed, then shows their average: 15 frames in 0.5 seconds
 * read "30.0 FPS".
 */
#include "engine/ui/FrameRateCounter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"

namespace engine {

void FrameRateCounter::OnFrame() {
  ++frames_;
  elapsed_ += Time::unscaledDeltaTime();
  // The floor keeps the divisor above zero.
  if (elapsed_ < std::max(updateInterval, 0.01f)) return;
  framesPerSecond_ = static_cast<float>(frames_ / elapsed_);
  char label[32];
  std::snprintf(label, sizeof label, "%.1f FPS", static_cast<double>(framesPerSecond_));
  text = label;
  frames_ = 0;
  elapsed_ = 0;
}

}  // namespace engine
