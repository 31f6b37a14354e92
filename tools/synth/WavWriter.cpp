/*
 * Turns a Sound into the bytes of a WAVE file in memory, then writes them out in one go.
 */
#include "tools/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {
namespace {

// Low byte first, as RIFF wants: 0x1234 in 2 bytes becomes 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples().size() * 2);
  const auto rate = static_cast<std::uint32_t>(sound.sampleRate());
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, rate, 4);
  Put(out, rate * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (float sample : sound.samples()) {
    const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    // Going through int16_t keeps the two's complement bits: -1.0 scales to -32767 and is stored
    // as 0x8001.
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(scaled)), 2);
  }
  return out;
}

bool WriteWav(const std::string& path, const Sound& sound) {
  const std::vector<std::uint8_t> bytes = EncodeWav(sound);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open makes the write do nothing and leaves the stream false, so this covers both
  // steps.
  return static_cast<bool>(file);
}

}  // namespace synth
