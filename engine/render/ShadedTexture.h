#pragma once

#include <cstdint>

#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Material;

// A renderer's cache of its main texture shaded by its material. The pixels are computed on the CPU only
// when the material needs it (see NeedsShading) and again only when the material or the main picture changes:
// a scrolling lava texture is rebuilt each frame, a greyed sprite once.
class ShadedTexture {
 public:
  // The texture to draw: main's own (through mainTexture) when there is no material or it needs no shading.
  SDL_Texture* Get(SDL_Renderer* renderer, const Material* material, const Image& main, GpuTexture& mainTexture);
  // How many times pixels were shaded.
  int builds() const { return builds_; }

 private:
  Image image_;
  GpuTexture texture_;
  std::uint64_t version_ = 0;
  const Image* source_ = nullptr;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  int builds_ = 0;
};

}  // namespace engine
