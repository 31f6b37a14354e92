#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes a RIFF WAVE (every encoding SDL reads: 8/16/24/32-bit PCM, float, ADPCM, A-law, mu-law) to float
// PCM at targetRate (0 keeps the file's rate). Mono and stereo stay as they are; more channels are mixed
// down to stereo. Returns nullptr and logs why when the data is not a playable WAVE.
std::shared_ptr<const AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes, int targetRate = 0);

// Reads and decodes a WAVE file; the clip is named after the file without folder and extension.
std::shared_ptr<const AudioClip> LoadWav(const std::string& path, int targetRate = 0);

}  // namespace engine
