/*
 * Builds RGBA test pictures in memory and encodes them as PNG, JPEG or BMP bytes, so no image
 * files are needed. The packed pixels go through an SDL surface into a fixed buffer, which is then
 * cut to the encoded length.
 */
#include "tests/engine/net/TestImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine::test {

DecodedImage MakeGradient(int width, int height) {
  DecodedImage image{width, height, {}};
  image.rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.rgba.push_back(static_cast<std::uint8_t>(x * 37));
      image.rgba.push_back(static_cast<std::uint8_t>(y * 53));
      image.rgba.push_back(static_cast<std::uint8_t>(200 - x - y));
      // Channels wrap modulo 256: alpha falls to 15 at x + y = 15 and is back at 255 at 16.
      image.rgba.push_back(static_cast<std::uint8_t>(255 - (x + y) * 16));
    }
  }
  return image;
}

std::vector<std::uint8_t> EncodeImage(const DecodedImage& image, TestImageFormat format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(SDL_GetError());
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // SDL may pad its rows, so the surface advances by pitch and the picture by rowBytes.
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(surface->pitch * y),
                image.rgba.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
  }
  // The memory stream cannot grow, so the buffer starts with spare room: 4608 bytes for an 8 by 8
  // picture.
  std::vector<std::uint8_t> buffer(rowBytes * static_cast<std::size_t>(image.height) * 2 + 4096);
  SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  int failed = 0;
  switch (format) {
    case TestImageFormat::Png:
      failed = IMG_SavePNG_RW(surface, stream, 0);
      break;
    case TestImageFormat::Jpeg:
      failed = IMG_SaveJPG_RW(surface, stream, 0, 95);
      break;
    case TestImageFormat::Bmp:
      failed = SDL_SaveBMP_RW(surface, stream, 0);
      break;
  }
  // The savers were told not to close the stream, so its position still gives the encoded length
  // here.
  const Sint64 size = SDL_RWtell(stream);
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  if (failed != 0 || size <= 0) throw std::runtime_error(std::string("test image encoding failed: ") + SDL_GetError());
  buffer.resize(static_cast<std::size_t>(size));
  return buffer;
}

}  // namespace engine::test
