/*
 * Places a sprite around its pivot and draws it as one quad. Drawing and bounds share LocalQuad,
 * so they use the same rectangle; the pixels come through the shaded texture cache, and the tints
 * travel in the quad's colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "engine/render/QuadDrawer.h"

namespace engine {

// The pivot lands on the local origin: a 2 x 1 sprite with pivot (0.5, 0) spans -1 to 1 across and
// 0 to 1 upwards.
bool SpriteRenderer::LocalQuad(Quad& q) const {
  if (!sprite) return false;
  const Vec2 size = sprite->size();
  const Vec2 pivot = sprite->pivot();
  q.left = -pivot.x * size.x;
  q.right = (1 - pivot.x) * size.x;
  q.bottom = -pivot.y * size.y;
  q.top = (1 - pivot.y) * size.y;
  q.flipX = flipX;
  q.flipY = flipY;
  q.color = color;
  return true;
}

void SpriteRenderer::Draw(const RenderContext& context) {
  Quad q{};
  if (!LocalQuad(q)) return;
  const Material* material = sharedMaterial.get();
  // Asking for the image here is what triggers the sprite's delayed loading.
  SDL_Texture* texture = shaded_.Get(context.renderer, material, sprite->image(), sprite->texture());
  if (!texture) return;
  if (material) q.color = MultiplyColors(q.color, material->color());
  DrawQuad(context, texture, transform().localToWorld(), q);
}

// Needs only the sprite's size, so it works without loading any pixels.
bool SpriteRenderer::WorldBounds(Vec3& min, Vec3& max) const {
  Quad q{};
  if (!LocalQuad(q)) return false;
  QuadBounds(transform().localToWorld(), q, min, max);
  return true;
}

void SpriteRenderer::Register() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("material", &SpriteRenderer::sharedMaterial)
      .Field("sortingLayer", &SpriteRenderer::sortingLayerName)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
