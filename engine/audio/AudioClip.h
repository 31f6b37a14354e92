#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Immutable decoded sound: interleaved float PCM, mono or stereo, at its own sample rate.
// Shared between the main thread and the mix thread, so it never changes after creation.
class AudioClip {
 public:
  // nullptr and a log line for a rate <= 0 or a channel count other than 1 or 2. A sample count
  // that is not a whole number of frames is cut to whole frames; non-finite samples become 0.
  static std::shared_ptr<const AudioClip> FromPcm(std::string name, int sampleRate, int channels,
                                                  std::vector<float> interleaved);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  // Length in seconds.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
