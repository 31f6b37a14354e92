/*
 * Builds clips in memory, so the audio tests need no sound files, and measures how loud each side
 * of a stereo mix is. Clips go through AudioClip::FromPcm, so an unplayable layout gives null here
 * too.
 */
#include "tests/engine/audio/AudioTestClips.h"

namespace engine::testing {

std::shared_ptr<const AudioClip> ConstantClip(std::string name, float value, std::int64_t frames, int rate,
                                              int channels) {
  return AudioClip::FromPcm(std::move(name), rate, channels,
                            std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

std::pair<double, double> ChannelEnergy(std::span<const float> stereo) {
  double left = 0;
  double right = 0;
  // An unpaired last sample is ignored.
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    left += static_cast<double>(stereo[i]) * stereo[i];
    right += static_cast<double>(stereo[i + 1]) * stereo[i + 1];
  }
  return {left, right};
}

}  // namespace engine::testing
