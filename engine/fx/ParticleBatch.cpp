/*
 * Gathers quads as four vertices and six indices each, then passes both arrays to SDL as raw
 * interleaved data. Draw leaves the arrays as they are, so Clear must run before a new set is
 * gathered.
 */
#include "engine/fx/ParticleBatch.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

void ParticleBatch::Clear() {
  vertices_.clear();
  indices_.clear();
}

void ParticleBatch::Add(const Vec2 (&corners)[4], Color color) {
  // Texture rows run top to bottom.
  static constexpr float kUvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Taken before the push, so the indices refer to this quad: the second one has base 4 and gets
  // 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(vertices_.size());
  const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, kUvs[i][0], kUvs[i][1]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void ParticleBatch::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  if (!renderer || vertices_.empty()) return;
  // Untextured geometry follows the renderer's blend mode; textured geometry follows the texture's
  // own.
  if (!texture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const Vertex* first = vertices_.data();
  constexpr int stride = sizeof(Vertex);
  static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3);
  SDL_RenderGeometryRaw(renderer, texture, &first->x, stride, reinterpret_cast<const SDL_Color*>(&first->r), stride,
                        &first->u, stride, static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()), sizeof(int));
}

}  // namespace engine
