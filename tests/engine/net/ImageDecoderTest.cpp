/*
 * Gives the image decoder freshly encoded pictures as well as damaged or misleading files, and
 * expects either the right pixels or nothing. PNG must come back byte for byte, JPEG only within a
 * small tolerance because it is lossy. Helpers patch the size in the header of a valid file, so
 * that the rest of the file stays intact.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/ImageDecoder.h"
#include "tests/engine/net/TestImages.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Computes the CRC-32 that PNG chunks use, one bit at a time. The term 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Stores the low count bytes of value, most significant first, filling from the end: 4097 with a
// count of 4 becomes 00 00 10 01. The caller must make sure the range lies inside the buffer.
void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + static_cast<std::size_t>(i)] = value & 0xFF;
}

// A real PNG whose header claims another size, with a matching checksum so only the size is wrong.
Bytes PngClaimingSize(std::uint32_t width, std::uint32_t height) {
  Bytes png = test::EncodeImage(test::MakeGradient(2, 2), test::TestImageFormat::Png);
  // After the 8-byte signature and the chunk's length and type, the IHDR data starts at 16 with
  // the width, then the height.
  PutBigEndian(png, 16, width, 4);
  PutBigEndian(png, 20, height, 4);
  // The checksum covers the 4 type bytes and 13 data bytes from offset 12, so it must be computed
  // after both sizes are written.
  PutBigEndian(png, 29, Crc32(png.data() + 12, 17), 4);
  return png;
}

// A real JPEG whose frame header claims another size.
Bytes JpegClaimingSize(std::uint16_t width, std::uint16_t height) {
  Bytes jpeg = test::EncodeImage(test::MakeGradient(8, 8), test::TestImageFormat::Jpeg);
  // Looks past the two-byte start marker for a baseline (C0) or progressive (C2) frame header.
  // Marker, length and precision take 5 bytes, so the height is at +5 and the width at +7; the
  // loop bound keeps both writes inside the buffer.
  for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
      PutBigEndian(jpeg, at + 5, height, 2);
      PutBigEndian(jpeg, at + 7, width, 2);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header in the test JPEG";
  return jpeg;
}

TEST(ImageDecoderTest, PngGivesItsExactPixelsInRgbaOrder) {
  const DecodedImage original = test::MakeGradient(7, 4);
  const auto decoded = DecodeImage(test::EncodeImage(original, test::TestImageFormat::Png));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 7);
  EXPECT_EQ(decoded->height, 4);
  EXPECT_EQ(decoded->rgba, original.rgba);
}

TEST(ImageDecoderTest, JpegGivesItsSizeAndColoursOpaque) {
  DecodedImage flat{16, 8, {}};
  // One flat colour has no edges for the compression to blur, so a tolerance of 4 per byte is
  // enough.
  for (int i = 0; i < 16 * 8; ++i) flat.rgba.insert(flat.rgba.end(), {200, 40, 90, 255});
  const auto decoded = DecodeImage(test::EncodeImage(flat, test::TestImageFormat::Jpeg));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  ASSERT_EQ(decoded->rgba.size(), flat.rgba.size());
  for (std::size_t i = 0; i < flat.rgba.size(); ++i) {
    EXPECT_LE(std::abs(decoded->rgba[i] - flat.rgba[i]), 4) << "byte " << i;
  }
}

TEST(ImageDecoderTest, PicturesOverTheSideLimitAreRefused) {
  // The limit itself is allowed and one pixel more is not. A height of 1 keeps these pictures
  // small.
  const int side = kMaxDecodedImageSide;
  EXPECT_TRUE(DecodeImage(test::EncodeImage(test::MakeGradient(side, 1), test::TestImageFormat::Png)));
  EXPECT_FALSE(DecodeImage(test::EncodeImage(test::MakeGradient(side + 1, 1), test::TestImageFormat::Png)));
}

TEST(ImageDecoderTest, BadInputGivesNothing) {
  const Bytes png = test::EncodeImage(test::MakeGradient(4, 4), test::TestImageFormat::Png);
  const Bytes jpeg = test::EncodeImage(test::MakeGradient(8, 8), test::TestImageFormat::Jpeg);
  const std::string text = "<html>not found</html>";
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // The BMP is a well-formed picture in a format that must not be accepted. The shortened files
  // keep a genuine start, so they can fail only after the format has been recognised.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"BMP", test::EncodeImage(test::MakeGradient(4, 4), test::TestImageFormat::Bmp)},
      {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
      {"PNG cut short", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2))},
      {"PNG claiming 100000x100000", PngClaimingSize(100000, 100000)},
      {"PNG claiming 0x0", PngClaimingSize(0, 0)},
      {"PNG claiming 4097x4097", PngClaimingSize(4097, 4097)},
      {"PNG claiming 2^31 wide", PngClaimingSize(0x80000000u, 1)},
      {"JPEG start only", Bytes(jpeg.begin(), jpeg.begin() + 2)},
      {"JPEG cut short", Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2))},
      {"JPEG claiming 65535x65535", JpegClaimingSize(65535, 65535)},
      {"JPEG claiming 0 lines", JpegClaimingSize(8, 0)},
      {"JPEG with a zero-length segment", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xD9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeImage(c.bytes));
  }
}

}  // namespace
}  // namespace engine
