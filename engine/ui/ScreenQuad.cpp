/*
 * Draws a tinted rectangle as two triangles, with the colour carried by the vertices.
 */
#include "engine/ui/ScreenQuad.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

void DrawScreenQuad(const UiDrawContext& context, SDL_Texture* texture, const ScreenRect& rect, Color color) {
  if (!context.renderer || color.a <= 0 || rect.width() <= 0 || rect.height() <= 0) return;
  // SDL's y runs downwards, so each y is taken from the screen height: with 960, a yMin of 100
  // becomes 860. The bottom edge gets texture v 1, which keeps the image upright.
  const float h = context.screenSize.y;
  const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const SDL_Vertex vertices[4] = {
      {{rect.xMin, h - rect.yMin}, c, {0, 1}},
      {{rect.xMax, h - rect.yMin}, c, {1, 1}},
      {{rect.xMax, h - rect.yMax}, c, {1, 0}},
      {{rect.xMin, h - rect.yMax}, c, {0, 0}},
  };
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(context.renderer, texture, vertices, 4, indices, 6);
}

}  // namespace engine
