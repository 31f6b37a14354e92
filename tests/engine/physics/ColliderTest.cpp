/*
 * Checks where colliders lie in the world and which body they belong to. Bounds are compared with
 * corners worked out by hand, and Physics2D::OverlapPoint probes places where a shape should or
 * should not be. Several tests change a transform and query without a step in between, so they
 * rely on the query taking in the change. A parameterized group spoils a shape, sees it left out,
 * then mends it on the same object.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using ColliderTest = PhysicsTest;

// Compares each edge with a small tolerance, because scaling and rotation leave rounding errors.
void ExpectBounds(const Bounds2D& b, Vec2 min, Vec2 max) {
  EXPECT_NEAR(b.min.x, min.x, 1e-4f);
  EXPECT_NEAR(b.min.y, min.y, 1e-4f);
  EXPECT_NEAR(b.max.x, max.x, 1e-4f);
  EXPECT_NEAR(b.max.y, max.y, 1e-4f);
}

// Before scaling, the box spans x 0 to 2 and y -0.5 to 0.5 around its object. No step is run, so
// bounds() has to follow the transform by itself.
TEST_F(ColliderTest, BoundsFollowPositionScaleMirrorAndRotation) {
  GameObject& o = world.CreateObject("o");
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = {2, 1};
  box.offset = {1, 0};
  o.transform().setPosition({10, 0, 0});
  ExpectBounds(box.bounds(), {10, -0.5f}, {12, 0.5f});
  o.transform().setLocalScale({-1, 2, 1});  // mirrored: the offset goes left
  ExpectBounds(box.bounds(), {8, -1}, {10, 1});
  o.transform().setLocalScale({1, 1, 1});
  o.transform().setLocalEulerAngles({0, 0, 90});
  // A quarter turn moves the offset from (1, 0) to (0, 1) and swaps the sides, giving a box 1 wide
  // and 2 high centred on (10, 1).
  ExpectBounds(box.bounds(), {9.5f, 0}, {10.5f, 2});
}

// A circle cannot become an ellipse, so the larger scale counts by its absolute value: max(0.5, 3)
// * 1 = 3, and the minus sign has no effect.
TEST_F(ColliderTest, ACircleUnderUnevenScaleTakesTheLargerRadius) {
  GameObject& o = world.CreateObject("o");
  auto& circle = o.AddComponent<CircleCollider2D>();
  circle.radius = 1;
  o.transform().setLocalScale({0.5f, -3, 1});
  ExpectBounds(circle.bounds(), {-3, -3}, {3, 3});
}

TEST_F(ColliderTest, ChildCollidersSitOnTheirBodyWhereTheChildIs) {
  GameObject& body = Box("body", {0, 0}, BodyType2D::Kinematic);
  GameObject& arm = world.CreateObject("arm", &body);
  arm.transform().setLocalPosition({3, 0, 0});
  auto& armBox = arm.AddComponent<BoxCollider2D>();
  body.transform().setLocalEulerAngles({0, 0, 90});
  Steps(1);
  EXPECT_EQ(armBox.attachedRigidbody(), &BodyOf(body));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), &armBox);
  // This is where the arm would be if the quarter turn of its parent were ignored; turned, (3, 0)
  // becomes (0, 3).
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
  arm.transform().setLocalPosition({5, 0, 0});  // the child moved on its body
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), &armBox);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
}

// Follows one collider from no body to the first, then to the second, and back to none once that
// body is disabled.
TEST_F(ColliderTest, AColliderMovesToTheBodyItIsPutUnder) {
  GameObject& first = Box("first", {0, 0}, BodyType2D::Kinematic);
  GameObject& second = Box("second", {10, 0}, BodyType2D::Kinematic);
  GameObject& loose = world.CreateObject("loose");
  auto& box = loose.AddComponent<BoxCollider2D>();
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  loose.transform().SetParent(&first.transform());
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), &BodyOf(first));
  loose.transform().SetParent(&second.transform(), false);
  // Local to second at x = 10, so the box is expected at x = 12, clear of second's own box, which
  // ends at 10.5.
  loose.transform().setLocalPosition({2, 0, 0});
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), &BodyOf(second));
  EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), &box);
  BodyOf(second).setEnabled(false);
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, AStaticColliderMovedByCodeIsMetWhereItIsNow) {
  GameObject& wall = world.CreateObject("wall");
  auto& box = wall.AddComponent<BoxCollider2D>();
  // Gives the collider its place in the simulation at the origin first; otherwise the query at (0,
  // 0) could not catch a shape left behind.
  Steps(1);
  wall.transform().setPosition({-7, 2, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-7, 2}), &box);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(ColliderTest, AConcaveOutlineLeavesItsNotchOpen) {
  GameObject& o = world.CreateObject("ell");
  auto& ell = o.AddComponent<PolygonCollider2D>();
  // An L with a foot 3 wide and 1 high and an upright 1 wide and 3 high. The offset shifts it by
  // (1, 1), so the notch begins above and to the right of (2, 2).
  ell.points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  ell.offset = {1, 1};
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 1.5f}), &ell);  // in the foot
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 3.5f}), &ell);  // in the upright
  // Inside the bounds of (1, 1) to (4, 4) but outside the outline, so neither a bounding box nor a
  // filled-in notch would pass.
  EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);     // in the notch
  ExpectBounds(ell.bounds(), {1, 1}, {4, 4});
}

// Shapes Box2D cannot take are left out with a log line, and come back once usable.
struct BadShape {
  const char* name;
  // Adds a collider to the object and leaves it in a state that gives no usable shape. Plain
  // function pointers suffice, as the lambdas capture nothing.
  void (*spoil)(GameObject&);
  // Repairs the collider that spoil added instead of adding another, so the test covers recovery
  // of an existing component.
  void (*mend)(GameObject&);
};

class UnusableShape : public ColliderTest, public ::testing::WithParamInterface<BadShape> {};

TEST_P(UnusableShape, IsLeftOutWithoutHarm) {
  LogLines log;
  GameObject& o = world.CreateObject("o");
  // Without gravity the body stays at the origin, where the probes look.
  o.AddComponent<Rigidbody2D>().setGravityScale(0);
  GetParam().spoil(o);
  Steps(2);
  EXPECT_TRUE(log.Contains("too small or malformed")) << GetParam().name;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  GetParam().mend(o);
  Steps(1);
  // This point lies inside each mended shape: the unit box, the circle of radius 1 and the
  // triangle, which is 0.9 wide at y = 0.1.
  EXPECT_NE(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, UnusableShape,
    ::testing::Values(BadShape{"ZeroSizeBox",
                               [](GameObject& o) {
                                 o.AddComponent<BoxCollider2D>().size = {0, 1};
                               },
                               [](GameObject& o) {
                                 Must<BoxCollider2D>(o).size = {1, 1};
                               }},
                      BadShape{"ZeroScale",
                               [](GameObject& o) {
                                 o.AddComponent<BoxCollider2D>();
                                 // The box itself is fine here; the scale alone flattens it, so
                                 // the check has to look at the scaled shape.
                                 o.transform().setLocalScale({0, 0, 1});
                               },
                               [](GameObject& o) {
                                 o.transform().setLocalScale({1, 1, 1});
                               }},
                      BadShape{"ZeroRadius", [](GameObject& o) { o.AddComponent<CircleCollider2D>().radius = 0; },
                               [](GameObject& o) { Must<CircleCollider2D>(o).radius = 1; }},
                      BadShape{"StraightLine",
                               [](GameObject& o) {
                                 // Three distinct corners on one line enclose no area.
                                 o.AddComponent<PolygonCollider2D>().points = {{-1, 0}, {0, 0}, {1, 0}};
                               },
                               [](GameObject& o) {
                                 Must<PolygonCollider2D>(o).points = {{-1, -1}, {1, -1}, {0, 1}};
                               }},
                      BadShape{
                          "RepeatedCorners",
                          [](GameObject& o) {
                            // Four corners are listed, but they lie within 0.001 of each other,
                            // too close to make a polygon.
                            o.AddComponent<PolygonCollider2D>().points = {{0, 0}, {0.001f, 0}, {0, 0.001f}, {0, 0}};
                          },
                          [](GameObject& o) {
                            Must<PolygonCollider2D>(o).points = {{-1, -1}, {1, -1}, {0, 1}};
                          }}),
    CaseName<BadShape>);

// With no points at all, bounds() has to report empty instead of a box of zero size at the
// object's position.
TEST_F(ColliderTest, AnEmptyPolygonHasNoBoundsAndMeetsNothing) {
  GameObject& o = world.CreateObject("o");
  auto& polygon = o.AddComponent<PolygonCollider2D>();
  Steps(1);
  EXPECT_TRUE(polygon.bounds().empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(ColliderTest, ATriggerFlagChangedAtRunTimeTurnsACollisionIntoATrigger) {
  GameObject& a = Box("a", {0, 0}, BodyType2D::Dynamic);
  GameObject& b = Box("b", {3, 0}, std::nullopt);
  BodyOf(a).setVelocity({6, 0});
  Steps(1);
  // Switched after the first step, when b is already in the simulation as a solid box and a has
  // yet to reach it.
  ColliderOf(b).isTrigger = true;
  Steps(29);
  EXPECT_EQ(LogOf(b).hooks(), std::vector<std::string>{"TriggerEnter a"});
  // Thirty steps at 0.1 bring a to x = 3. A solid b would have stopped it near x = 2, where the
  // edges meet. It is still inside b at the end, so no exit is heard.
  EXPECT_GT(a.transform().position().x, 2.5f);  // passed into it, not stopped
}

}  // namespace
}  // namespace engine::test
