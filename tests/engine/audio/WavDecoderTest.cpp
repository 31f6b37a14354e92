/*
 * Assembles small WAVE files byte by byte and checks what the decoder makes of them: sample
 * scaling, rate conversion, loading from disk and refusal of broken input. Wave writes a 44-byte
 * header through the two little-endian writers and appends the sample bytes, which Samples16
 * prepares for the 16-bit cases. The last test calls AudioClip::FromPcm directly, without the
 * decoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Low byte first, as RIFF requires: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A PCM RIFF WAVE with the given sample bytes.
std::vector<std::uint8_t> Wave(int channels, int rate, int bits, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk's header make 36.
  PutU32(out, static_cast<std::uint32_t>(36 + data.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  // Format tag 1 means uncompressed PCM.
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(rate));
  PutU32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
  // Bytes per frame over all channels: 16-bit stereo gives 4.
  PutU16(out, static_cast<std::uint16_t>(channels * bits / 8));
  PutU16(out, static_cast<std::uint16_t>(bits));
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<std::uint8_t> Samples16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes;
  for (std::int16_t sample : samples) PutU16(bytes, static_cast<std::uint16_t>(sample));
  return bytes;
}

TEST(WavDecoderTest, DecodesSixteenBitPcmToFloat) {
  // Samples are divided by 32768, so 16384 gives 0.5 and -32768 exactly -1, while 32767 stays just
  // below 1.
  const auto clip = DecodeWav("beep", Wave(1, 22050, 16, Samples16({0, 16384, -32768, 32767})));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), 22050);
  ASSERT_EQ(clip->frames(), 4);
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
}

TEST(WavDecoderTest, ConvertsRateAndKeepsStereo) {
  std::vector<std::int16_t> samples;
  // One second with opposite signs left and right, so swapped or blended channels would show.
  for (int i = 0; i < 22050; ++i) {
    samples.push_back(8000);
    samples.push_back(-8000);
  }
  const auto clip = DecodeWav("stereo", Wave(2, 22050, 16, Samples16(samples)), 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_NEAR(clip->length(), 1.0, 0.01);
  // Rounds down to a whole frame, so the index is always a left sample. The middle is used because
  // resampling can disturb the ends.
  const std::size_t middle = static_cast<std::size_t>(clip->frames() / 2) * 2;
  EXPECT_NEAR(clip->samples()[middle], 8000.0f / 32768.0f, 1e-3f);
  EXPECT_NEAR(clip->samples()[middle + 1], -8000.0f / 32768.0f, 1e-3f);
}

TEST(WavDecoderTest, EightBitAndFileInputDecode) {
  // Eight-bit WAVE samples are unsigned with silence at 128: 255 becomes 127/128 and 0 becomes -1.
  const std::vector<std::uint8_t> wave = Wave(1, 8000, 8, {128, 255, 0, 128});
  const std::string path = ::testing::TempDir() + "/eight_bit.wav";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // LoadWav opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  const auto clip = LoadWav(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "eight_bit");
  EXPECT_EQ(clip->frames(), 4);
  EXPECT_NEAR(clip->samples()[1], 127.0f / 128.0f, 1e-6f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -1.0f);
}

TEST(WavDecoderTest, BadInputGivesNoClip) {
  const std::vector<std::uint8_t> good = Wave(1, 22050, 16, Samples16({1, 2, 3, 4}));
  std::vector<std::uint8_t> noData = Wave(1, 22050, 16, {});
  std::vector<std::uint8_t> badChannels = good;
  // Offset 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header and
  // 2 of format tag. The high byte is already zero.
  badChannels[22] = 0;  // zero channels
  const std::vector<std::uint8_t> cases[] = {
      {},
      {'R', 'I', 'F', 'F'},
      std::vector<std::uint8_t>(good.begin(), good.begin() + 30),
      std::vector<std::uint8_t>(200, 0x5a),
      noData,
      badChannels,
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(DecodeWav("bad", bytes), nullptr);
  }
  EXPECT_EQ(LoadWav(::testing::TempDir() + "/no_such_file.wav"), nullptr);
}

TEST(AudioClipTest, RejectsUnplayableLayouts) {
  EXPECT_EQ(AudioClip::FromPcm("six", 44100, 6, std::vector<float>(12)), nullptr);
  EXPECT_EQ(AudioClip::FromPcm("rateless", 0, 1, std::vector<float>(12)), nullptr);
  // Five samples make two stereo frames and the odd one is dropped. The NaN becomes silence.
  const auto ragged = AudioClip::FromPcm("ragged", 44100, 2, {0.1f, 0.2f, std::nanf(""), 0.4f, 0.5f});
  ASSERT_NE(ragged, nullptr);
  EXPECT_EQ(ragged->frames(), 2);
  EXPECT_EQ(ragged->samples()[2], 0.0f);
  EXPECT_DOUBLE_EQ(ragged->length(), 2.0 / 44100);
}

}  // namespace
}  // namespace engine
