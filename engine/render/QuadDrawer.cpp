/*
 * Turns a rectangle in local space into two textured triangles on screen, or into a world bounding
 * box. Both functions push the same four corners through the local-to-world matrix, so drawn area
 * and reported bounds agree; only drawing goes on to project them through the context.
 */
#include "engine/render/QuadDrawer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

void DrawQuad(const RenderContext& context, SDL_Texture* texture, const Mat4& m, const Quad& q) {
  if (!context.renderer || q.color.a <= 0) return;
  const Vec3 corners[4] = {{q.left, q.bottom, 0}, {q.right, q.bottom, 0}, {q.right, q.top, 0}, {q.left, q.top, 0}};
  // Texture rows run top to bottom.
  float u0 = 0, u1 = 1, v0 = 1, v1 = 0;
  // Flips swap texture coordinates only, so the rectangle itself stays where its edges put it.
  if (q.flipX) std::swap(u0, u1);
  if (q.flipY) std::swap(v0, v1);
  const float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const SDL_Color color{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    float x = 0, y = 0;
    // One corner that can't be projected drops the whole quad, as nothing is submitted before all
    // four are ready.
    if (!context.Project(m.TransformPoint(corners[i]), x, y)) return;
    vertices[i].position = {x, y};
    vertices[i].color = color;
    vertices[i].tex_coord = {uvs[i][0], uvs[i][1]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(context.renderer, texture, vertices, 4, indices, 6);
}

void QuadBounds(const Mat4& m, const Quad& q, Vec3& min, Vec3& max) {
  const Vec3 corners[4] = {{q.left, q.bottom, 0}, {q.right, q.bottom, 0}, {q.right, q.top, 0}, {q.left, q.top, 0}};
  // Starting from a real corner, not from zero, keeps the world origin out of the box.
  min = max = m.TransformPoint(corners[0]);
  for (int i = 1; i < 4; ++i) {
    const Vec3 p = m.TransformPoint(corners[i]);
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
}

}  // namespace engine
