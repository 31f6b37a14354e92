#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

struct SDL_Texture;

namespace engine {

// A textured rectangle in an object's local space, drawn through the camera.
struct Quad {
  float left, bottom, right, top;  // local units
  bool flipX = false, flipY = false;
  Color color;
};

void DrawQuad(const RenderContext& context, SDL_Texture* texture, const Mat4& localToWorld, const Quad& quad);
// World bounds of a local rectangle.
void QuadBounds(const Mat4& localToWorld, const Quad& quad, Vec3& min, Vec3& max);

}  // namespace engine
