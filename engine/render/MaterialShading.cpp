/*
 * Computes on the CPU what a material's shader does to its main texture, producing a new image.
 * NeedsShading tells whether that work is required; ShadeImage picks a per-pixel function for the
 * shader and hands it to Fill, which calls it with the texture coordinates of each output pixel's
 * centre. Those coordinates are scaled and shifted, then looked up with wrapping for the main
 * texture and without it for the mask.
 */
#include "engine/render/MaterialShading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The pixel under texture coordinates in 0..1 (v up; image rows run top to bottom).
Rgba Texel(const Image& image, float u, float v) {
  // The clamp catches the upper edge: u = 1 on a width of 4 gives column 4, which becomes 3. Rows
  // are flipped, so v = 0.1 on a height of 4 gives 4 - 1 - 0 = 3, the bottom row. The image must
  // not be empty.
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(image.width)), 0, image.width - 1);
  const int y =
      std::clamp(image.height - 1 - static_cast<int>(v * static_cast<float>(image.height)), 0, image.height - 1);
  const std::uint8_t* p =
      &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Floor rather than truncation makes negative values repeat too: -0.25 becomes 0.75.
float Wrap(float t) { return t - std::floor(t); }

Rgba Repeating(const Image& image, float u, float v) { return Texel(image, Wrap(u), Wrap(v)); }

// Transparent outside the texture's own square.
Rgba Bordered(const Image& image, float u, float v) {
  // Written as a negated test so that NaN coordinates also come out transparent.
  if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) return {};
  return Texel(image, u, v);
}

// The offset is in units of full brightness: 200 with 0.5 is 327.5, rounded to 328 and held at
// 255.
std::uint8_t AddClamped(std::uint8_t c, float offset) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<float>(c) + offset * 255.0f), 0L, 255L));
}

const Image* ImageOf(const TextureSlot* slot) {
  return slot && slot->texture && !slot->texture->image().empty() ? &slot->texture->image() : nullptr;
}

Vec2 Moved(Vec2 uv, Vec2 scale, Vec2 offset) { return {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y}; }

template <class PixelFn>
Image Fill(int width, int height, PixelFn pixel) {
  Image out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::uint8_t* p = out.pixels.data();
  for (int y = 0; y < height; ++y) {
    // Takes the centre of the row, counted from the bottom: with height 2, row 0 has v = 0.75 and
    // row 1 has v = 0.25.
    const float v = (static_cast<float>(height - y) - 0.5f) / static_cast<float>(height);
    for (int x = 0; x < width; ++x, p += 4) {
      const Rgba c = pixel(Vec2{(static_cast<float>(x) + 0.5f) / static_cast<float>(width), v});
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return out;
}

}  // namespace

bool NeedsShading(const Material& material) {
  switch (material.shader()) {
    case ShaderKind::MaskedScroll:
      return true;
    case ShaderKind::ColorOffset: {
      const Color offset = material.GetColor(Material::kColorOffset);
      // The offset's alpha is not looked at, matching ShadeImage, which leaves the texture's alpha
      // unchanged.
      if (offset.r != 0 || offset.g != 0 || offset.b != 0) return true;
      break;
    }
    case ShaderKind::SpritesDefault:
      break;
  }
  return material.mainTextureOffset() != Vec2{0, 0} || material.GetTextureScale(Material::kMainTexture) != Vec2{1, 1};
}

Image ShadeImage(const Material& material, const Image& main) {
  if (main.empty()) return {};
  const Vec2 mainOffset = material.mainTextureOffset();
  const Vec2 mainScale = material.GetTextureScale(Material::kMainTexture);
  switch (material.shader()) {
    case ShaderKind::SpritesDefault:
      return Fill(main.width, main.height, [&](Vec2 uv) {
        const Vec2 m = Moved(uv, mainScale, mainOffset);
        return Repeating(main, m.x, m.y);
      });
    case ShaderKind::ColorOffset: {
      const Color add = material.GetColor(Material::kColorOffset);
      return Fill(main.width, main.height, [&](Vec2 uv) {
        const Vec2 m = Moved(uv, mainScale, mainOffset);
        const Rgba c = Repeating(main, m.x, m.y);
        return Rgba{AddClamped(c.r, add.r), AddClamped(c.g, add.g), AddClamped(c.b, add.b), c.a};
      });
    }
    case ShaderKind::MaskedScroll: {
      const TextureSlot* maskSlot = material.FindTexture(Material::kMask);
      const Image* mask = ImageOf(maskSlot);
      // With a mask, the result takes the mask's size and the main texture is resampled to it;
      // without one, the main texture sets the size.
      const Image& shape = mask ? *mask : main;
      return Fill(shape.width, shape.height, [&](Vec2 uv) {
        const Vec2 m = Moved(uv, mainScale, mainOffset);
        Rgba c = Repeating(main, m.x, m.y);
        if (mask) {
          const Vec2 k = Moved(uv, maskSlot->scale, maskSlot->offset);
          // Multiplies the two alphas with rounding: 200 and 128 give (25600 + 127) / 255 = 100.
          // Outside the mask's square the alpha is 0, so the pixel disappears.
          c.a = static_cast<std::uint8_t>((c.a * Bordered(*mask, k.x, k.y).a + 127) / 255);
        }
        return c;
      });
    }
  }
  return {};
}

}  // namespace engine
