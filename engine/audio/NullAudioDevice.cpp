/*
 * Turns the total time passed to Advance into a total frame count and renders the difference in
 * blocks.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr std::int64_t kMaxBlockFrames = 1 << 16;
}

bool NullAudioDevice::Open(int preferredSampleRate) {
  sampleRate_ = preferredSampleRate > 0 ? preferredSampleRate : 44100;
  return true;
}

void NullAudioDevice::Advance(double seconds) {
  if (renderer_ == nullptr) return;
  if (std::isfinite(seconds) && seconds > 0) elapsed_ += seconds;
  // At 44100 Hz, a step of 1/128 s is 344.53 frames and renders 345; the second brings the total
  // to 689.06, so it renders 344.
  const auto target = static_cast<std::int64_t>(std::llround(elapsed_ * sampleRate_));
  std::int64_t pending = std::max<std::int64_t>(target - renderedFrames_, 0);
  // Zero frames still lets the renderer take in its commands.
  do {
    // A long step is split: 100000 pending frames render as 65536 and then 34464.
    const auto frames = static_cast<int>(std::min(pending, kMaxBlockFrames));
    block_.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    renderer_->Render(block_.data(), frames);
    if (tap_ && frames > 0) tap_(block_);
    renderedFrames_ += frames;
    pending -= frames;
  } while (pending > 0);
}

}  // namespace engine
