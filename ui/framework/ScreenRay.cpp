/*
 * Keeps a screen point with the main camera and screen size of that moment, and projects it to a
 * given depth to test it against 2D boxes.
 */
#include "ui/framework/ScreenRay.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

ScreenRay ScreenRay::FromMainCamera(engine::World& world, engine::Vec2 screenPoint) {
  ScreenRay ray;
  ray.camera_ = engine::Camera::Main(world);
  ray.screenPoint_ = screenPoint;
  ray.screenSize_ = engine::Input::screenSize();
  return ray;
}

engine::Vec3 ScreenRay::PointAtDepth(float z) const {
  if (!camera_) return {};
  return camera_->ScreenToWorldPoint(screenPoint_, screenSize_, z);
}

bool ScreenRay::Hits(const engine::Bounds2D& box, float z) const {
  // Without a camera PointAtDepth returns the origin, which a box could contain, so the camera is
  // tested first.
  return camera_ && box.Contains(PointAtDepth(z).xy());
}
