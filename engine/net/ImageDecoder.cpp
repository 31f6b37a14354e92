/*
 * Turns PNG or JPEG bytes into tightly packed RGBA rows. DecodeImage first reads just the declared
 * size with the small header parsers here, and SDL_image sees the data only once that size is
 * within the limits. The decoded surface must then have the declared size before CopyPixels
 * converts it. Each way to fail logs one warning and gives an empty result.
 */
#include "engine/net/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
  ImageFormat format;
  int width;
  int height;
};

// The caller must have checked that at + count lies within bytes, and count may be at most 4. The
// bytes 0x01 0x02 give 0x0102, which is 258.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

std::optional<ImageHeader> ReadPngHeader(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
  // The signature takes 8 bytes and the chunk length 4, so the type sits at 12, the width at 16
  // and the height at 20, ending at byte 24.
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint32_t width = ReadBigEndian(bytes, 16, 4);
  const std::uint32_t height = ReadBigEndian(bytes, 20, 4);
  // Larger values do not fit an int. Returning -1 instead of nullopt keeps the file recognised as
  // PNG, so it is refused for its size and not passed to the JPEG parser.
  if (width > static_cast<std::uint32_t>(INT32_MAX) || height > static_cast<std::uint32_t>(INT32_MAX)) {
    return ImageHeader{ImageFormat::Png, -1, -1};
  }
  return ImageHeader{ImageFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

// C4, C8 and CC fall inside the range but do not start a frame: they are Huffman tables, a
// reserved marker and arithmetic coding settings.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments up to the first frame header, which holds the picture's size.
std::optional<ImageHeader> ReadJpegHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  // Marker and length take 4 bytes together; a file cut off before that ends the walk without a
  // header.
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Steps by one byte only, because the second 0xFF may itself begin the real marker.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // segments without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan data before any frame header
    const std::size_t length = ReadBigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // After marker and length come one byte of precision, the height at at + 5 and the width at
      // at + 7, so the fields read here end at at + 9.
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      const int height = static_cast<int>(ReadBigEndian(bytes, at + 5, 2));
      const int width = static_cast<int>(ReadBigEndian(bytes, at + 7, 2));
      return ImageHeader{ImageFormat::Jpeg, width, height};
    }
    // The length leaves out the two marker bytes: a segment at 2 with length 16 is followed by one
    // at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

bool WithinLimits(const ImageHeader& header) {
  if (header.width <= 0 || header.height <= 0) return false;
  if (header.width > kMaxDecodedImageSide || header.height > kMaxDecodedImageSide) return false;
  // Multiplied in 64 bits so that the product cannot overflow. 16384 x 1024 is exactly the limit
  // and passes; 16384 x 1025 does not.
  return static_cast<std::int64_t>(header.width) * header.height <= kMaxDecodedImagePixels;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The cast to int relies on DecodeImage having refused longer input. The stream only borrows the
// bytes, and the loaders leave it open, so it is closed here whether or not decoding worked.
SurfacePtr LoadSurface(std::span<const std::uint8_t> bytes, ImageFormat format) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  SurfacePtr surface(format == ImageFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  return surface;
}

std::optional<DecodedImage> CopyPixels(SDL_Surface& source) {
  SurfacePtr converted(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return std::nullopt;
  DecodedImage image;
  image.width = converted->w;
  image.height = converted->h;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
  if (SDL_LockSurface(converted.get()) != 0) return std::nullopt;
  const auto* pixels = static_cast<const std::uint8_t*>(converted->pixels);
  for (int row = 0; row < image.height; ++row) {
    // Source rows are pitch bytes apart and may end in padding, while the result has none. A
    // picture 3 pixels wide copies 12 bytes per row, whatever the pitch.
    std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                pixels + static_cast<std::size_t>(converted->pitch) * static_cast<std::size_t>(row), rowBytes);
  }
  SDL_UnlockSurface(converted.get());
  return image;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    Log::Warning("image: file too large to decode");
    return std::nullopt;
  }
  std::optional<ImageHeader> header = ReadPngHeader(bytes);
  if (!header) header = ReadJpegHeader(bytes);
  if (!header) {
    Log::Warning("image: not a PNG or JPEG file");
    return std::nullopt;
  }
  if (!WithinLimits(*header)) {
    Log::Warning("image: picture size " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                 " refused");
    return std::nullopt;
  }
  const SurfacePtr surface = LoadSurface(bytes, header->format);
  if (!surface) {
    Log::Warning(std::string("image: cannot decode: ") + IMG_GetError());
    return std::nullopt;
  }
  // The limits were checked against the header's numbers, so they hold for the pixels only if both
  // sizes agree.
  if (surface->w != header->width || surface->h != header->height) {
    Log::Warning("image: decoded size differs from the file's header");
    return std::nullopt;
  }
  std::optional<DecodedImage> image = CopyPixels(*surface);
  if (!image) Log::Warning(std::string("image: cannot convert pixels: ") + SDL_GetError());
  return image;
}

}  // namespace engine
