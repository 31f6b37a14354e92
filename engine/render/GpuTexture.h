#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Image;

// The GPU copy of an image for the current renderer, made on first use. Textures of a renderer
// that has gone are dropped, not freed (SDL freed them with it).
class GpuTexture {
 public:
  GpuTexture() = default;
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  SDL_Texture* Get(SDL_Renderer* renderer, const Image& image);
  void Reset();

  // The renderer back ends call these around a renderer's life.
  static void RendererCreated(SDL_Renderer* renderer);
  static void RendererDestroyed();

 private:
  SDL_Texture* texture_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
