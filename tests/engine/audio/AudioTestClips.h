#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

// A clip holding `value` in every sample.
std::shared_ptr<const AudioClip> ConstantClip(std::string name, float value, std::int64_t frames, int rate = 22050,
                                              int channels = 1);

// Sum of squares of the left and right channels of interleaved stereo.
std::pair<double, double> ChannelEnergy(std::span<const float> stereo);

}  // namespace engine::testing
