/*
 * Checks point and ray queries against boxes of size 1, both in the current world and in one
 * passed as the first argument. No test steps the world first, so a query must see colliders and
 * layers as they were just set.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, OverlapPointHonoursTheLayerMask) {
  GameObject& low = Box("low", {0, 0}, std::nullopt);
  GameObject& high = Box("high", {0, 0}, BodyType2D::Kinematic, true);
  low.setLayer(2);
  high.setLayer(5);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), &ColliderOf(low));
  // A mask has one bit per layer. Both boxes cover the point, and the one on layer 5 is found
  // although it is a trigger.
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1u << 5), &ColliderOf(high));
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1u << 7), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(QueryTest, RaycastFindsTheFirstColliderAlongTheRay) {
  // Created before the near box, so returning colliders in order of creation would fail the test.
  Box("far", {8, 0}, std::nullopt);
  GameObject& near = Box("near", {4, 0}, BodyType2D::Kinematic);
  // The direction has length 2, yet the distance is in world units: the near face lies at 4 - 0.5
  // = 3.5.
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &ColliderOf(near));
  EXPECT_NEAR(hit.point.x, 3.5f, 1e-3f);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3));               // stops short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1u << 4));     // layer 0 masked out
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}).collider, nullptr);  // nothing behind
}

TEST_F(QueryTest, DegenerateRaysAndWorldsWithoutPhysicsFindNothing) {
  World bare;
  EXPECT_FALSE(Physics2D::Raycast(bare, {0, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint(bare, {0, 0}), nullptr);
  // Spans x 0.5 to 1.5. The infinite ray at the end does hit it, which shows that the misses along
  // +x before it come from their arguments.
  Box("box", {1, 0}, std::nullopt);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {1, 0}, -1));
  EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {1, 0}, 1e-30f));
  EXPECT_FALSE(Physics2D::Raycast(world, {nan, 0}, {1, 0}));
  EXPECT_FALSE(Physics2D::Raycast(world, {0, 0}, {nan, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint(world, {nan, 0}), nullptr);
  EXPECT_TRUE(Physics2D::Raycast(world, {0, 0}, {1, 0}, std::numeric_limits<float>::infinity()));
}

}  // namespace
}  // namespace engine::test
