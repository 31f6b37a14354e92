/*
 * Draws text in two ways: as quads in the world, one per line, and as a single picture placed in
 * screen pixels. World text is laid out in local units from a measurement at a fixed pixel size,
 * while its glyphs are rendered at a size chosen from the camera, so zooming changes sharpness and
 * not layout.
 */
#include "engine/render/WorldText.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/QuadDrawer.h"

namespace engine {
namespace {

// Pixel size at which text is measured for world bounds (the canvas's usual scale).
constexpr int kMeasurePixels = 64;

// Empty pieces are kept: a trailing newline adds an empty last line, and empty text gives one
// empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

// Width is the widest line relative to the line height, times characterSize. If the widest line
// measures 128 and the line height 32, a characterSize of 0.5 gives 128 / 32 * 0.5 = 2 units; two
// lines are 1 unit tall.
Vec2 WorldText::Size() const {
  if (text.empty()) return {};
  float widest = 0;
  const auto lines = Lines(text);
  for (const auto& line : lines) widest = std::max(widest, Fonts::Measure(line, kMeasurePixels, bold).x);
  // A fixed sample gives every line the same height, whatever letters it holds.
  const float lineHeight = Fonts::Measure("Ag", kMeasurePixels, bold).y;
  if (lineHeight <= 0) return {};
  return {widest / lineHeight * characterSize, characterSize * static_cast<float>(lines.size())};
}

bool WorldText::WorldBounds(Vec3& min, Vec3& max) const {
  const Vec2 size = Size();
  if (size.x <= 0) return false;
  Quad q{};
  q.left = -anchor.x * size.x;
  q.bottom = -anchor.y * size.y;
  q.right = (1 - anchor.x) * size.x;
  q.top = (1 - anchor.y) * size.y;
  QuadBounds(transform().localToWorld(), q, min, max);
  return true;
}

void WorldText::Draw(const RenderContext& context) {
  if (text.empty() || !context.camera) return;
  const Mat4 m = transform().localToWorld();
  // A mirrored object has a negative scale, but the pixel size must be positive.
  const float scale = std::fabs(transform().lossyScale().y);
  const float pixelsPerUnit = context.camera->PixelsPerUnitAt(m.GetTranslation().z, context.screenSize);
  // With characterSize 1, scale 1 and 100 pixels per unit this asks for 80 pixel glyphs; the quad
  // is still a full characterSize high.
  const int pixelSize = static_cast<int>(std::lround(characterSize * scale * pixelsPerUnit * 0.8f));
  if (pixelSize < 2) return;
  const auto lines = Lines(text);
  const Vec2 size = Size();
  const float lineHeight = characterSize;
  auto drawPass = [&](Vec2 offset, Color tint) {
    for (size_t i = 0; i < lines.size(); ++i) {
      auto img = Fonts::Render(lines[i], pixelSize, bold);
      // A line without a picture is skipped but keeps its row, because top is computed from the
      // index.
      if (!img) continue;
      const float w = static_cast<float>(img->image.width) / static_cast<float>(img->image.height) * lineHeight;
      // Lines are centred within the box by the anchor's x.
      const float left = -anchor.x * size.x + (size.x - w) * anchor.x + offset.x;
      const float top = (1 - anchor.y) * size.y - static_cast<float>(i) * lineHeight + offset.y;
      Quad q{};
      q.left = left;
      q.bottom = top - lineHeight;
      q.right = left + w;
      q.top = top;
      q.color = tint;
      DrawQuad(context, img->texture.Get(context.renderer, img->image), m, q);
    }
  };
  // The shadow goes first so the text covers it, and its alpha is multiplied by the text's so both
  // fade together.
  if (shadow) drawPass(shadowOffset, {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * color.a});
  drawPass({0, 0}, color);
}

void WorldText::Register() {
  ComponentRegistry::Register<WorldText>("WorldText")
      .Field("text", &WorldText::text)
      .Field("characterSize", &WorldText::characterSize)
      .Field("color", &WorldText::color)
      .Field("anchor", &WorldText::anchor)
      .Field("bold", &WorldText::bold)
      .Field("shadow", &WorldText::shadow)
      .Field("shadowOffset", &WorldText::shadowOffset)
      .Field("shadowColor", &WorldText::shadowColor)
      .Field("sortingLayer", &WorldText::sortingLayerName)
      .Field("sortingOrder", &WorldText::sortingOrder);
}

void ScreenText::DrawOnScreen(const RenderContext& context) const {
  auto img = Fonts::Render(text, pixelSize);
  if (!img || !context.renderer) return;
  SDL_Texture* texture = img->texture.Get(context.renderer, img->image);
  if (!texture) return;
  const float w = static_cast<float>(img->image.width), h = static_cast<float>(img->image.height);
  // Position counts up from the bottom of the screen and SDL counts down from the top. On a 600
  // pixel high screen, y 20 with anchor.y 0 and height 30 gives a top of 550, so the bottom edge
  // sits 20 pixels above the screen's.
  const SDL_FRect dst{position.x - anchor.x * w, context.screenSize.y - position.y - (1 - anchor.y) * h, w, h};
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  SDL_SetTextureColorMod(texture, byte(color.r), byte(color.g), byte(color.b));
  SDL_SetTextureAlphaMod(texture, byte(color.a));
  SDL_RenderCopyF(context.renderer, texture, nullptr, &dst);
  // Colour and alpha modulation stay on the texture, so they are put back for whoever draws it
  // next.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void ScreenText::Register() {
  ComponentRegistry::Register<ScreenText>("ScreenText")
      .Field("text", &ScreenText::text)
      .Field("position", &ScreenText::position)
      .Field("pixelSize", &ScreenText::pixelSize)
      .Field("color", &ScreenText::color)
      .Field("anchor", &ScreenText::anchor);
}

}  // namespace engine
