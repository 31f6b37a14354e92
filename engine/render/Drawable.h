#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Camera;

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
};

}  // namespace engine
