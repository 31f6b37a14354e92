#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"

namespace engine {

// Pixels used through a material (a scrolling texture, a mask, a downloaded picture), with their GPU copy.
class Texture {
 public:
  Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}

  const std::string& name() const { return name_; }
  const Image& image() const { return image_; }
  GpuTexture& gpu() const { return gpu_; }

 private:
  std::string name_;
  Image image_;
  mutable GpuTexture gpu_;
};

// Texture resources by name: assets/resources/<name>.png (or .svg, rasterised at its own size), kept once
// loaded. A missing texture is logged and gives nullptr.
class Textures {
 public:
  static std::shared_ptr<Texture> Get(std::string_view name);
  static void Clear();
};

// Scene value of a texture: its resource name (null for none).
bool ReadField(std::shared_ptr<Texture>& out, const JsonValue& v, LoadContext& ctx);

}  // namespace engine
