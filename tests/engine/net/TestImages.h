#pragma once

#include <cstdint>
#include <vector>

#include "engine/net/ImageDecoder.h"

namespace engine::test {

enum class TestImageFormat { Png, Jpeg, Bmp };

// A picture whose every pixel differs: red follows x, green follows y, blue and alpha vary too.
DecodedImage MakeGradient(int width, int height);
// The picture encoded in memory with SDL2_image / SDL.
std::vector<std::uint8_t> EncodeImage(const DecodedImage& image, TestImageFormat format);

}  // namespace engine::test
