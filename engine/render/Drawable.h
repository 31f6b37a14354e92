#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Material;

// What a drawable needs to put itself on the screen for one camera.
struct RenderContext {
  SDL_Renderer* renderer = nullptr;
  const Camera* camera = nullptr;
  Vec2 screenSize{540, 960};
  // World point to SDL pixel coordinates (y down); false when behind the camera.
  bool Project(Vec3 world, float& x, float& y) const;
};

// Base of components that draw: a named sorting layer and an order within it.
class Drawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  virtual void Draw(const RenderContext& context) = 0;
  // World-space bounds (z of the object); false when there is nothing to bound.
  virtual bool WorldBounds(Vec3& min, Vec3& max) const = 0;
  int sortingLayerIndex() const;

  // The material drawn with (sprite and mesh renderers); none means Sprites/Default with a white "_Color".
  // Several renderers may share one.
  std::shared_ptr<Material> sharedMaterial;
  // This renderer's own material: made on first access as a copy of the shared one (or a default one) and
  // kept until sharedMaterial is replaced, so changing it never touches other renderers.
  Material& material();

 private:
  std::weak_ptr<Material> ownMaterial_;
};

}  // namespace engine
