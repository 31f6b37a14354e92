#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Decoded pixels, rows from the top, 4 bytes per pixel in R, G, B, A order, alpha not premultiplied.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Largest image accepted: a small file may declare a huge picture, so the size is checked before decoding.
inline constexpr int kMaxDecodedImageSide = 16384;
inline constexpr std::int64_t kMaxDecodedImagePixels = 4096 * 4096;

// Decodes a PNG or JPEG file held in memory (SDL2_image). Anything else, a damaged file or a picture over the
// limits gives an empty result and a log line.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace engine
