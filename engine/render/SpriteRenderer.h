#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/ShadedTexture.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by a float colour. The sprite is the main texture of the
// renderer's material, whose "_Color" tints it too.
class SpriteRenderer : public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Draw(const RenderContext& context) override;
  bool WorldBounds(Vec3& min, Vec3& max) const override;

  static void Register();

 private:
  bool LocalQuad(struct Quad& quad) const;

  ShadedTexture shaded_;
};

}  // namespace engine
