#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/ObjectLocator.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using LocatorTest = PhysicsTest;

// Scripted taps aim at an object without a renderer through its collider's bounds.
TEST_F(LocatorTest, AimsAtTheCentreOfAnEnabledCollider) {
  RegisterPhysicsComponents();
  world.CreateObject("camera").AddComponent<Camera>();  // orthographic, 100 pixels a unit on 540 x 960
  GameObject& button = world.CreateObject("button");
  button.transform().setPosition({1, 0, 0});
  auto& box = button.AddComponent<BoxCollider2D>();
  box.offset = {0, 0.5f};
  const Vec2 screen{540, 960};
  auto centre = ObjectLocator::ScreenCentre(world, button, screen);
  ASSERT_TRUE(centre.has_value());
  EXPECT_NEAR(centre->x, 370, 0.5f);
  EXPECT_NEAR(centre->y, 530, 0.5f);
  box.setEnabled(false);
  EXPECT_FALSE(ObjectLocator::ScreenCentre(world, button, screen).has_value());
}

}  // namespace
}  // namespace engine::test
