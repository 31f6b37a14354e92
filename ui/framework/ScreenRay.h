#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

// The main camera's ray through a point of the screen (pixels, y up), tested against flat boxes.
class ScreenRay {
 public:
  static ScreenRay FromMainCamera(engine::World& world, engine::Vec2 screenPoint);

  // The ray meets the box lying in the plane of world depth z. Never true without a camera.
  bool Hits(const engine::Bounds2D& box, float z) const;
  // Where the ray crosses the plane of world depth z (the origin when there is no camera).
  engine::Vec3 PointAtDepth(float z) const;

 private:
  const engine::Camera* camera_ = nullptr;
  engine::Vec2 screenPoint_;
  engine::Vec2 screenSize_;
};
