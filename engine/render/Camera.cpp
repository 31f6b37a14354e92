/*
 * Converts between world points and screen pixels for a camera, and lists a world's active cameras
 * by depth. The conversions share two steps: PixelViewport turns the normalised rectangle into
 * pixels, and PixelsPerUnitAt gives the scale at a depth. The camera's x and y land at the centre
 * of that rectangle.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Camera::Viewport Camera::PixelViewport(Vec2 s) const {
  return {viewportX * s.x, viewportY * s.y, viewportWidth * s.x, viewportHeight * s.y};
}

// Orthographic scale ignores z: a 960-pixel viewport with size 4.8 gives 480 / 4.8 = 100 pixels
// per unit. In perspective, 60 degrees seen from z = -9 gives about 831 / 9 = 92 at z = 0. A
// result of 0 means the depth is at or behind the camera, and callers test for it.
float Camera::PixelsPerUnitAt(float z, Vec2 screenSize) const {
  const Viewport vp = PixelViewport(screenSize);
  if (orthographic) return orthographicSize > 0 ? (vp.h * 0.5f) / orthographicSize : 1.0f;
  const float dz = z - transform().position().z;
  if (dz <= 1e-4f) return 0;
  const float focal = (vp.h * 0.5f) / std::tan(fieldOfView * 0.5f * kDegToRad);
  return focal / dz;
}

// At 100 pixels per unit on a 540 x 960 screen, with the camera at the origin, (1, 2) maps to
// (370, 680). The returned z is the distance from the camera along z, not a pixel value.
Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Viewport vp = PixelViewport(screenSize);
  const Vec3 cam = transform().position();
  const float scale = PixelsPerUnitAt(world.z, screenSize);
  return {vp.x + vp.w * 0.5f + (world.x - cam.x) * scale, vp.y + vp.h * 0.5f + (world.y - cam.y) * scale,
          world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, Vec2 screenSize, float worldZ) const {
  const Viewport vp = PixelViewport(screenSize);
  const Vec3 cam = transform().position();
  const float scale = PixelsPerUnitAt(worldZ, screenSize);
  // Without a positive scale there is nothing to divide by, so the camera's own x and y are
  // returned.
  if (scale <= 0) return {cam.x, cam.y, worldZ};
  return {cam.x + (screen.x - (vp.x + vp.w * 0.5f)) / scale, cam.y + (screen.y - (vp.y + vp.h * 0.5f)) / scale,
          worldZ};
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport, Vec2 screenSize, float worldZ) const {
  const Viewport vp = PixelViewport(screenSize);
  return ScreenToWorldPoint({vp.x + viewport.x * vp.w, vp.y + viewport.y * vp.h}, screenSize, worldZ);
}

std::vector<Camera*> Camera::AllByDepth(World& world) {
  std::vector<Camera*> cameras;
  for (Component* c : world.orderedComponents())
    if (auto* cam = dynamic_cast<Camera*>(c); cam && !cam->isDestroyed() && cam->isActiveAndEnabled())
      cameras.push_back(cam);
  // Cameras of equal depth keep the world's component order.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::Main(World& world) {
  auto cameras = AllByDepth(world);
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
