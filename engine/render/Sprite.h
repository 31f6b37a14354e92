#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"

namespace engine {

// A picture with a size in world units and a pivot. Pixels are made on first use, so a headless run
// that draws nothing never rasterises.
class Sprite {
 public:
  Sprite(std::string name, std::string path, Vec2 sizeInUnits, Vec2 pivot, double rasterScale);
  // A sprite over pixels made in memory (text, downloads).
  Sprite(std::string name, Image image, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});

  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }    // world units
  Vec2 pivot() const { return pivot_; }  // 0..1 from the bottom left
  const Image& image() const;
  GpuTexture& texture() const { return texture_; }

 private:
  std::string name_;
  std::string path_;
  Vec2 size_;
  Vec2 pivot_;
  double rasterScale_ = 1;
  mutable Image image_;
  mutable bool loaded_ = false;
  mutable GpuTexture texture_;
};

// Sprites by name: assets/sprites/<name>.svg (or .png), with optional per-sprite settings in
// assets/sprites/sprites.json: {"name": {"pixelsPerUnit": 100, "pivot": [0.5, 0]}}.
class Sprites {
 public:
  static std::shared_ptr<Sprite> Get(std::string_view name);
  static void Clear();
  // Pixels rasterised per CSS pixel of the SVG (2 on a dense screen).
  static void SetRasterScale(double scale);
  static constexpr float kDefaultPixelsPerUnit = 100.0f;
};

// Scene value of a sprite: its name.
bool ReadField(std::shared_ptr<Sprite>& out, const JsonValue& v, LoadContext& ctx);

}  // namespace engine
