/*
 * Mixes one clip into a stereo buffer. PanGain turns pan and volume into left and right gains.
 * RenderClip then runs a frame loop, compiled separately for mono and stereo, that interpolates at
 * the cursor's position, applies a gain ramp and adds to what the buffer already holds. The cursor
 * carries the position from one call to the next, so successive blocks join up.
 */
#include "engine/audio/ClipRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Gain of a linear ramp, one step per output frame.
class GainRamp {
 public:
  GainRamp(StereoGain from, StereoGain to, int frames) : gain_(from), target_(to), remaining_(std::max(frames, 0)) {
    if (remaining_ == 0) {
      gain_ = to;
    } else {
      const auto steps = static_cast<float>(remaining_);
      // From 0 to 1 over 4 frames, delta is 0.25 and the frames get 0, 0.25, 0.5 and 0.75, then 1
      // from the fifth on.
      delta_ = {(to.left - from.left) / steps, (to.right - from.right) / steps};
    }
  }

  const StereoGain& gain() const { return gain_; }

  void Step() {
    if (remaining_ == 0) return;
    if (--remaining_ == 0) {
      // Taking the target itself drops the rounding error of the repeated additions.
      gain_ = target_;
    } else {
      gain_.left += delta_.left;
      gain_.right += delta_.right;
    }
  }

 private:
  StereoGain gain_;
  StereoGain target_;
  StereoGain delta_;
  int remaining_;
};

template <int Channels>
bool RenderFrames(const AudioClip& clip, ClipCursor& cursor, GainRamp ramp, float* out, int frames) {
  const float* samples = clip.samples().data();
  const std::int64_t count = clip.frames();
  const double end = static_cast<double>(count);
  double position = cursor.position;
  bool ended = false;
  for (int i = 0; i < frames; ++i) {
    if (position >= end) {
      if (!cursor.loop) {
        ended = true;
        break;
      }
      // Unlike a single subtraction, fmod also copes with a step longer than the clip: position 7
      // in a 3-frame clip becomes 1.
      position = std::fmod(position, end);
    }
    const auto first = static_cast<std::int64_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(first));
    std::int64_t second = first + 1;
    // The last frame blends into frame 0 when looping, else into itself, so no read goes past the
    // samples.
    if (second >= count) second = cursor.loop ? 0 : first;
    const float* a = samples + first * Channels;
    const float* b = samples + second * Channels;
    if constexpr (Channels == 1) {
      const float value = a[0] + (b[0] - a[0]) * fraction;
      out[2 * i] += value * ramp.gain().left;
      out[2 * i + 1] += value * ramp.gain().right;
    } else {
      out[2 * i] += (a[0] + (b[0] - a[0]) * fraction) * ramp.gain().left;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * fraction) * ramp.gain().right;
    }
    ramp.Step();
    position += cursor.step;
  }
  // Catches a clip that runs out exactly with the block, so its end is reported now and not one
  // call later.
  if (!ended && position >= end) {
    if (cursor.loop) {
      position = std::fmod(position, end);
    } else {
      ended = true;
    }
  }
  cursor.position = ended ? 0 : position;
  return ended;
}

}  // namespace

StereoGain PanGain(float pan, float volume, int channels) {
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  StereoGain gain{std::cos(angle), std::sin(angle)};
  if (channels == 2) {
    // In the centre both gains are 0.707 * 1.414 = 1. At pan 0.5 the left falls to 0.383 * 1.414 =
    // 0.54, while the right is capped at 1.
    gain.left = std::min(1.0f, gain.left * std::numbers::sqrt2_v<float>);
    gain.right = std::min(1.0f, gain.right * std::numbers::sqrt2_v<float>);
  }
  return {gain.left * volume, gain.right * volume};
}

bool RenderClip(const AudioClip& clip, ClipCursor& cursor, StereoGain from, StereoGain to, int rampFrames, float* out,
                int frames) {
  // An empty clip ends at once even when looping, as wrapping by fmod with 0 would give NaN.
  if (clip.frames() == 0) {
    cursor.position = 0;
    return true;
  }
  // Held to the block length, so the gain has reached `to` when the call ends, unless the clip
  // ends first.
  const GainRamp ramp(from, to, std::min(rampFrames, frames));
  return clip.channels() == 1 ? RenderFrames<1>(clip, cursor, ramp, out, frames)
                              : RenderFrames<2>(clip, cursor, ramp, out, frames);
}

}  // namespace engine
