/*
 * Picks between the main texture's own GPU copy and a shaded one, which is rebuilt only when the
 * material's version or the main picture no longer matches the last build.
 */
#include "engine/render/ShadedTexture.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialShading.h"

namespace engine {

SDL_Texture* ShadedTexture::Get(SDL_Renderer* renderer, const Material* material, const Image& main,
                                GpuTexture& mainTexture) {
  if (!material || !NeedsShading(*material)) return mainTexture.Get(renderer, main);
  // The picture is recognised by its address and size; its pixels are not compared.
  const bool fresh =
      version_ == material->version() && source_ == &main && sourceWidth_ == main.width && sourceHeight_ == main.height;
  if (!fresh) {
    image_ = ShadeImage(*material, main);
    texture_.Reset();
    version_ = material->version();
    source_ = &main;
    sourceWidth_ = main.width;
    sourceHeight_ = main.height;
    ++builds_;
  }
  return texture_.Get(renderer, image_);
}

}  // namespace engine
