/*
 * Checks the camera's mapping between world units and pixels on a 540 x 960 screen, for both
 * projections. Screen y grows upwards from the bottom edge, as the expected values show.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{540, 960};

Camera& MakeCamera(World& world, bool orthographic, Vec3 position) {
  GameObject& o = world.CreateObject("Camera");
  o.transform().setLocalPosition(position);
  Camera& cam = o.AddComponent<Camera>();
  cam.orthographic = orthographic;
  // Half the visible height: 9.6 units fill 960 pixels, 100 pixels a unit. The field of view gives
  // nearly the same scale at distance 9, since 2 * 9 * tan(28.07°) is about 9.6.
  cam.orthographicSize = 4.8f;
  cam.fieldOfView = 56.14f;
  return cam;
}

TEST(CameraTest, OrthographicMapsHalfHeightToScreenEdges) {
  World world;
  Camera& cam = MakeCamera(world, true, {1, 2, -10});
  // The camera's position is the screen centre; 4.8 units above it is the top edge.
  const Vec3 centre = cam.WorldToScreenPoint({1, 2, 0}, kScreen);
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  EXPECT_NEAR(cam.WorldToScreenPoint({1, 6.8f, 0}, kScreen).y, 960, 1e-3);
  // The left edge is 270 / 100 = 2.7 units from the centre: 1 - 2.7 = -1.7.
  EXPECT_NEAR(cam.WorldToScreenPoint({-1.7f, 2, 0}, kScreen).x, 0, 1e-3);
}

TEST(CameraTest, PerspectiveShrinksWithDistanceAndZoomsOutWhenMovedBack) {
  World world;
  Camera& cam = MakeCamera(world, false, {0, 0, -9});
  const float near = cam.PixelsPerUnitAt(0, kScreen);
  EXPECT_NEAR(near, 100, 0.5);  // 9.6 units fill the 960 pixels at z = 0
  EXPECT_LT(cam.PixelsPerUnitAt(5, kScreen), near);
  cam.transform().setLocalPosition({0, 0, -12});
  // At distance 12 about 12.8 units fill the height, so the scale falls to roughly 75.
  EXPECT_LT(cam.PixelsPerUnitAt(0, kScreen), near);
  EXPECT_EQ(cam.PixelsPerUnitAt(-13, kScreen), 0);  // behind the camera
}

TEST(CameraTest, ScreenToWorldInvertsWorldToScreen) {
  World world;
  for (bool ortho : {true, false}) {
    Camera& cam = MakeCamera(world, ortho, {0.5f, -1, -9});
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2.1f, -3.3f, 0}, Vec3{-2.6f, 4.7f, 0}}) {
      const Vec3 s = cam.WorldToScreenPoint(p, kScreen);
      // A screen point fixes only x and y on a given depth plane, so the z of the test points, 0,
      // is passed in.
      const Vec3 back = cam.ScreenToWorldPoint({s.x, s.y}, kScreen, 0);
      EXPECT_NEAR(back.x, p.x, 1e-4) << "orthographic " << ortho;
      EXPECT_NEAR(back.y, p.y, 1e-4) << "orthographic " << ortho;
    }
  }
}

TEST(CameraTest, ViewportLimitsTheMapping) {
  World world;
  Camera& cam = MakeCamera(world, true, {0, 0, -10});
  cam.viewportY = 0.5f;
  cam.viewportHeight = 0.5f;
  const Vec3 centre = cam.WorldToScreenPoint({0, 0, 0}, kScreen);
  // The viewport covers y 480 to 960, and its middle is 720.
  EXPECT_FLOAT_EQ(centre.y, 720);
  const Vec3 bottomOfViewport = cam.ViewportToWorldPoint({0.5f, 0}, kScreen);
  // The full 9.6 units are fitted into the viewport, so its bottom edge is still 4.8 below the
  // centre.
  EXPECT_NEAR(bottomOfViewport.y, -4.8f, 1e-4);
}

TEST(CameraTest, CullingMaskSelectsLayers) {
  World world;
  Camera& cam = MakeCamera(world, true, {});
  // Bits 5 and 0, one bit per layer.
  cam.cullingMask = (1 << 5) | 1;
  EXPECT_TRUE(cam.SeesLayer(0));
  EXPECT_TRUE(cam.SeesLayer(5));
  EXPECT_FALSE(cam.SeesLayer(4));
}

}  // namespace
}  // namespace engine
