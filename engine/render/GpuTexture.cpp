/*
 * Uploads an image to the GPU on the first Get and reuses that texture while the same renderer
 * lives. A file-wide counter numbers the renderers, and each texture remembers the number it was
 * made under. A mismatch means its renderer has gone, so the pointer is dropped without being
 * handed to SDL.
 */
#include "engine/render/GpuTexture.h"

#include <SDL.h>

#include "engine/render/Image.h"

namespace engine {
namespace {
std::uint64_t liveGeneration = 0;  // 0: no renderer
std::uint64_t nextGeneration = 1;
}  // namespace

void GpuTexture::RendererCreated(SDL_Renderer*) { liveGeneration = nextGeneration++; }
void GpuTexture::RendererDestroyed() { liveGeneration = 0; }

GpuTexture::~GpuTexture() { Reset(); }

void GpuTexture::Reset() {
  if (texture_ && generation_ == liveGeneration && liveGeneration != 0) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  generation_ = 0;
}

SDL_Texture* GpuTexture::Get(SDL_Renderer* renderer, const Image& image) {
  // A cached texture is returned without looking at the image, so changed pixels appear only after
  // Reset.
  if (texture_ && generation_ == liveGeneration) return texture_;
  texture_ = nullptr;
  if (!renderer || image.empty()) return nullptr;
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture_) return nullptr;
  SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  generation_ = liveGeneration;
  return texture_;
}

}  // namespace engine
