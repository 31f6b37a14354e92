#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

// A screen drawn by SDL's software renderer into memory, for tests that read pixels back. Destroy the
// worlds drawn on it first (their textures belong to its renderer).
class SoftwareScreen {
 public:
  explicit SoftwareScreen(int width = 540, int height = 960)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    GpuTexture::RendererCreated(renderer_);
  }
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;
  ~SoftwareScreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    GpuTexture::RendererDestroyed();
    if (surface_) SDL_FreeSurface(surface_);
  }

  SDL_Renderer* renderer() const { return renderer_; }
  Vec2 size() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }
  void Draw(World& world) { SceneRenderer::Draw(world, renderer_, size()); }

  // The colour at a pixel, y up from the bottom (as the game measures).
  SDL_Color At(int x, int yUp) const {
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + (surface_->h - 1 - yUp) * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // How many pixels of a rectangle (y up, max edges outside) pass a test.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// A picture of one colour, or of colours chosen per pixel (x from the left, y up from the bottom).
inline Image PaintedImage(int width, int height, const std::function<SDL_Color(int x, int yUp)>& paint) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const SDL_Color c = paint(x, height - 1 - y);
      std::uint8_t* p =
          &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  return image;
}

inline Image SolidImage(int width, int height, SDL_Color color) {
  return PaintedImage(width, height, [color](int, int) { return color; });
}

}  // namespace engine
