#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A view of the world onto the screen. Orthographic (orthographicSize is half the view's height in
// world units) or perspective (fieldOfView is the vertical angle in degrees; the camera looks along +z
// from its position, e.g. z = -9). Screen points are pixels with y up from the bottom.
class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 4.8f;
  float fieldOfView = 60.0f;
  int depth = 0;
  int cullingMask = -1;  // bit per object layer
  Color backgroundColor{0.2f, 0.3f, 0.5f, 1};
  bool clearBackground = true;
  // Normalised viewport rectangle: x, y (from the bottom left), width, height.
  float viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;

  // Pixels per world unit at a world depth z.
  float PixelsPerUnitAt(float z, Vec2 screenSize) const;
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  // The world point under a screen point on the plane at world depth z (0 for the play field).
  Vec3 ScreenToWorldPoint(Vec2 screen, Vec2 screenSize, float worldZ = 0) const;
  Vec3 ViewportToWorldPoint(Vec2 viewport, Vec2 screenSize, float worldZ = 0) const;
  bool SeesLayer(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

  // Every camera of the world, by depth.
  static std::vector<Camera*> AllByDepth(World& world);
  // The camera with the lowest depth that is active ("the main camera"), or nullptr.
  static Camera* Main(World& world);

 private:
  struct Viewport {
    float x, y, w, h;
  };
  Viewport PixelViewport(Vec2 screenSize) const;
};

}  // namespace engine
