/*
 * Builds immutable clips from raw PCM. The factory rejects formats that cannot be played and
 * repairs the sample data, so code that reads a clip can rely on a positive rate, one or two
 * channels, whole frames and finite samples.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, int sampleRate, int channels,
                                                    std::vector<float> interleaved) {
  if (sampleRate <= 0 || (channels != 1 && channels != 2)) {
    Log::Warning("audio: clip '" + name + "' has " + std::to_string(channels) + " channels at " +
                 std::to_string(sampleRate) + " Hz; only mono or stereo at a positive rate is played");
    return nullptr;
  }
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
    Log::Warning("audio: clip '" + name + "' ends with a partial frame; it is dropped");
    // With 7 stereo samples, 7 % 2 = 1, so 6 samples (3 frames) stay.
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
  }
  // One NaN added to a mix buffer would turn the sum with every other sound into NaN.
  for (float& sample : interleaved) {
    if (!std::isfinite(sample)) sample = 0.0f;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(interleaved)));
}

}  // namespace engine
