#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// CPU pixels, RGBA 8-bit, straight (not premultiplied) alpha, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
};

// Rasterises an SVG file at a scale (1 = its own size in CSS pixels). Empty image on failure.
Image RasterizeSvgFile(const std::string& path, double scale);
Image RasterizeSvgData(const std::string& svg, double scale);
// The intrinsic size of an SVG in CSS pixels; false when it cannot be read.
bool SvgSize(const std::string& path, double& width, double& height);
Image LoadImageFile(const std::string& path);
// The pixels of an SDL surface as RGBA; frees the surface. Empty image for a null surface.
Image ImageFromSurface(SDL_Surface* surface);
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
