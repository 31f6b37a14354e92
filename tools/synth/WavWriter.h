#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/Sound.h"

namespace synth {

// The bytes of a mono 16-bit PCM RIFF WAVE of the sound (samples rounded, clamped to the 16-bit range).
std::vector<std::uint8_t> EncodeWav(const Sound& sound);
// Writes EncodeWav to a file; false when it cannot be written.
bool WriteWav(const std::string& path, const Sound& sound);

}  // namespace synth
