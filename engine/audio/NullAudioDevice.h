#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Headless output: opens nothing, and mixes on the calling thread exactly as much audio as Advance is
// given, so playback positions move deterministically with the frame clock. The mixed audio is dropped
// unless a tap is set.
class NullAudioDevice final : public AudioDevice {
 public:
  using Tap = std::function<void(std::span<const float> stereo)>;

  bool Open(int preferredSampleRate) override;
  void Start(AudioRenderer& renderer) override { renderer_ = &renderer; }
  void Stop() override { renderer_ = nullptr; }
  int sampleRate() const override { return sampleRate_; }
  // Renders round(total time * rate) minus the frames already rendered, so the rounding never drifts.
  void Advance(double seconds) override;
  bool rendersOnCaller() const override { return true; }
  const char* name() const override { return "null"; }

  // Receives every mixed block (tests listen to the output through it).
  void setTap(Tap tap) { tap_ = std::move(tap); }
  std::int64_t renderedFrames() const { return renderedFrames_; }

 private:
  AudioRenderer* renderer_ = nullptr;
  int sampleRate_ = 44100;
  double elapsed_ = 0;
  std::int64_t renderedFrames_ = 0;
  std::vector<float> block_;
  Tap tap_;
};

}  // namespace engine
