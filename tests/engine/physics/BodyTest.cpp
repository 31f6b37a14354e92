/*
 * Checks how a Rigidbody2D moves its object and how changes made from code reach the simulation.
 * Most tests place boxes, set values on their bodies, run a number of fixed steps and then compare
 * the transform or velocity with a result worked out by hand. With 60 steps to the second, a
 * velocity of 1 covers 1/60 of a unit per step. The later tests cover moved transforms, stopped
 * time, values set early and input that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using BodyTest = PhysicsTest;

// One second (60 fixed steps) of free motion from the origin.
struct MotionCase {
  const char* name;
  BodyType2D type;
  float gravityScale;
  Vec2 velocity;
  Vec2 position;     // after one second
  Vec2 endVelocity;  // after one second
};

// Each MotionCase runs as a test of its own with a fresh fixture, so no body is left over from the
// case before.
class FreeMotion : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(FreeMotion, AfterOneSecond) {
  const MotionCase& c = GetParam();
  GameObject& o = Box("o", {0, 0}, c.type);
  Rigidbody2D& body = BodyOf(o);
  // Set for every case, because the boxes start with a gravity scale of 0, as
  // BadValuesAreLoggedAndIgnored shows.
  body.setGravityScale(c.gravityScale);
  body.setVelocity(c.velocity);
  Steps(60);
  const Vec3 p = o.transform().position();
  EXPECT_NEAR(p.x, c.position.x, 0.02f);
  // The tolerance is tight enough to tell the integration order: the stepped fall is about 4.987
  // units, while the exact g / 2 would be 4.905.
  EXPECT_NEAR(p.y, c.position.y, 0.02f);
  EXPECT_NEAR(body.velocity().x, c.endVelocity.x, 1e-3f);
  EXPECT_NEAR(body.velocity().y, c.endVelocity.y, 1e-3f);
}

// Box2D integrates velocity first: after n steps a fall covers g dt^2 n (n + 1) / 2.
constexpr float kFallOneSecond = 9.81f * 61.0f / 120.0f;

INSTANTIATE_TEST_SUITE_P(
    Bodies, FreeMotion,
    ::testing::Values(MotionCase{"KinematicKeepsItsVelocity", BodyType2D::Kinematic, 1, {3, -1}, {3, -1}, {3, -1}},
                      MotionCase{"WeightlessDynamic", BodyType2D::Dynamic, 0, {2, 0}, {2, 0}, {2, 0}},
                      MotionCase{"FallingDynamic", BodyType2D::Dynamic, 1, {0, 0}, {0, -kFallOneSecond}, {0, -9.81f}},
                      MotionCase{
                          "DoubleGravity", BodyType2D::Dynamic, 2, {0, 0}, {0, -2 * kFallOneSecond}, {0, -19.62f}},
                      MotionCase{"StaticIgnoresVelocity", BodyType2D::Static, 1, {5, 5}, {0, 0}, {0, 0}}),
    CaseName<MotionCase>);

// A rate of 90 must read back as 90 and turn the object by 90 degrees in one second; a mix-up with
// radians would fail one of the two checks.
TEST_F(BodyTest, AngularVelocityIsInDegreesPerSecond) {
  for (BodyType2D type : {BodyType2D::Kinematic, BodyType2D::Dynamic}) {
    GameObject& o = Box("spinner", {0, 0}, type);
    BodyOf(o).setAngularVelocity(90);
    EXPECT_FLOAT_EQ(BodyOf(o).angularVelocity(), 90);
    Steps(60);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90, 0.01f) << static_cast<int>(type);
    // The next box is made at the same place, so this one has to be gone first or the two would
    // overlap.
    world.DestroyImmediate(o);
  }
}

TEST_F(BodyTest, ForceActsOnTheSetMassNotOnTheColliderArea) {
  GameObject& o = Box("crate", {0, 0}, BodyType2D::Dynamic);
  // An area of 9 makes a mass taken from the collider show up: the speed would be 10 / 9 / 60,
  // about 0.019, instead of 10 / 2 / 60, about 0.083.
  ColliderOf(o).size = {3, 3};
  BodyOf(o).setMass(2);
  Steps(1);  // fixtures made
  BodyOf(o).AddForce({10, 0});
  Steps(1);
  EXPECT_NEAR(BodyOf(o).velocity().x, 10.0f / 2 * kStep, 1e-5f);
  Steps(1);  // a force lasts one step
  EXPECT_NEAR(BodyOf(o).velocity().x, 10.0f / 2 * kStep, 1e-5f);
}

// Sleep discards the velocity of -3 as well as stopping the motion, so after waking only gravity
// pulls the body down.
TEST_F(BodyTest, ASleepingBodyStaysUntilWoken) {
  GameObject& o = Box("o", {0, 0}, BodyType2D::Dynamic);
  Rigidbody2D& body = BodyOf(o);
  body.setGravityScale(1);
  body.setVelocity({0, -3});
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.velocity(), Vec2(0, 0));
  Steps(30);
  // Compared exactly, since a sleeping body must not drift at all in 30 steps.
  EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0));
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
  Steps(1);
  EXPECT_LT(o.transform().position().y, 0);
}

TEST_F(BodyTest, SwitchingToKinematicKeepsTheVelocityAndDropsGravity) {
  GameObject& o = Box("o", {0, 0}, BodyType2D::Dynamic);
  Rigidbody2D& body = BodyOf(o);
  body.setGravityScale(1);
  Steps(30);
  body.setIsKinematic(true);
  EXPECT_TRUE(body.isKinematic());
  // Half a second of falling has brought this to about -4.9, and it must stay there while the body
  // is kinematic.
  const Vec2 v = body.velocity();
  Steps(30);
  EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
  body.setIsKinematic(false);
  // One dynamic step is enough to show gravity is back: it adds about -0.16 to the speed.
  Steps(1);
  EXPECT_LT(body.velocity().y, v.y);
}

TEST_F(BodyTest, MovingAKinematicTransformMovesItsBody) {
  GameObject& mover = Box("mover", {0, 0}, BodyType2D::Kinematic);
  GameObject& sensor = Box("sensor", {5.8f, 0}, std::nullopt, true);
  Steps(1);
  mover.transform().setPosition({5, 0, 0});
  // Asked before any step, so the query itself has to take in the moved transform. The mover now
  // spans x 4.5 to 5.5 and the sensor starts at 5.3, so 4.7 lies in the mover alone.
  EXPECT_EQ(Physics2D::OverlapPoint({4.7f, 0}), &ColliderOf(mover));
  Steps(1);
  EXPECT_EQ(mover.transform().position(), Vec3(5, 0, 0));  // not pulled back to the old body pose
  EXPECT_EQ(LogOf(sensor).hooks(), std::vector<std::string>{"TriggerEnter mover"});
}

TEST_F(BodyTest, MovingADynamicTransformTeleportsItAndKeepsItsVelocity) {
  GameObject& o = Box("o", {0, 0}, BodyType2D::Dynamic);
  BodyOf(o).setVelocity({1, 0});
  Steps(1);
  o.transform().setPosition({10, 4, 2});
  Steps(60);
  const Vec3 p = o.transform().position();
  // One second at speed 1 from the new x of 10; the step made before the teleport leaves no trace.
  EXPECT_NEAR(p.x, 11, 1e-3f);
  EXPECT_NEAR(p.y, 4, 1e-3f);
  EXPECT_EQ(p.z, 2);  // z is left alone
}

TEST_F(BodyTest, AChildBodyRidingWithItsParentIsNotMovedTwice) {
  GameObject& carrier = Box("carrier", {0, 0}, BodyType2D::Kinematic);
  GameObject& piece = world.CreateObject("piece", &carrier);
  piece.transform().setLocalPosition({1, 0, 0});
  auto& pieceBody = piece.AddComponent<Rigidbody2D>();
  pieceBody.setGravityScale(0);
  piece.AddComponent<BoxCollider2D>().size = {0.2f, 0.2f};
  BodyOf(carrier).setVelocity({0, -2});
  // Parent and child have the same velocity, so the child should keep its local place. Adding the
  // parent's motion to the child's own would put it at y = -4 instead of -2.
  pieceBody.setVelocity({0, -2});
  Steps(60);
  EXPECT_NEAR(carrier.transform().position().y, -2, 1e-3f);
  EXPECT_NEAR(piece.transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(piece.transform().position().y, -2, 1e-3f);
  EXPECT_NEAR(piece.transform().localPosition().y, 0, 1e-3f);
}

TEST_F(BodyTest, NothingMovesWhileTimeStands) {
  GameObject& o = Box("o", {0, 0}, BodyType2D::Dynamic);
  BodyOf(o).setGravityScale(1);
  BodyOf(o).setVelocity({4, 0});
  Time::setTimeScale(0);
  Steps(10);
  o.transform().setPosition({-3, 0, 0});
  Steps(10);
  EXPECT_EQ(o.transform().position(), Vec3(-3, 0, 0));
  // Gravity is on as well, so an unchanged y shows that stopped time holds back acceleration and
  // not just movement.
  EXPECT_EQ(BodyOf(o).velocity(), Vec2(4, 0));
}

TEST_F(BodyTest, ValuesSetBeforeTheBodyExistsAreApplied) {
  GameObject& o = world.CreateObject("later");
  // Inactive before the body is added, so the setters below run while nothing is simulated and
  // their values have to be kept until activation.
  o.SetActive(false);
  auto& body = o.AddComponent<Rigidbody2D>();
  body.setBodyType(BodyType2D::Kinematic);
  body.setVelocity({0, 6});
  body.setAngularVelocity(-45);
  o.AddComponent<BoxCollider2D>();
  Steps(5);
  EXPECT_EQ(o.transform().position(), Vec3(0, 0, 0));
  o.SetActive(true);
  Steps(30);
  // Half a second of motion: 6 * 0.5 = 3 units up and -45 * 0.5 = -22.5 degrees. The five inactive
  // steps count for nothing.
  EXPECT_NEAR(o.transform().position().y, 3, 1e-3f);
  EXPECT_NEAR(o.transform().eulerAngles().z, -22.5f, 1e-2f);
}

TEST_F(BodyTest, BadValuesAreLoggedAndIgnored) {
  LogLines log;
  GameObject& o = Box("o", {0, 0}, BodyType2D::Dynamic);
  Rigidbody2D& body = BodyOf(o);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  body.setVelocity({nan, 0});
  body.setMass(0);
  body.setMass(-1);
  body.setGravityScale(std::numeric_limits<float>::infinity());
  body.AddForce({0, nan});
  // The enum has a fixed underlying type, so 7 is a valid value to cast even though it names no
  // body type.
  body.setBodyType(static_cast<BodyType2D>(7));
  EXPECT_TRUE(log.Contains("velocity ignored"));
  EXPECT_TRUE(log.Contains("mass"));
  EXPECT_EQ(body.mass(), 1);
  EXPECT_EQ(body.gravityScale(), 0);
  EXPECT_EQ(body.bodyType(), BodyType2D::Dynamic);
  o.transform().setPosition({nan, 0, 0});
  Steps(2);
  EXPECT_TRUE(log.Contains("not finite"));
  // A NaN position must not stick: the body has to follow again once the transform is finite.
  o.transform().setPosition({1, 1, 0});
  Steps(1);
  EXPECT_NEAR(o.transform().position().x, 1, 1e-4f);
}

TEST_F(BodyTest, ASecondBodyOnOneObjectIsLeftOut) {
  LogLines log;
  GameObject& o = Box("o", {0, 0}, BodyType2D::Kinematic);
  auto& extra = o.AddComponent<Rigidbody2D>();
  EXPECT_TRUE(log.Contains("second Rigidbody2D"));
  // The two bodies are given different directions, so the result shows which one drives the
  // object: it moves up by 1 and not sideways.
  extra.setVelocity({1, 0});
  BodyOf(o).setVelocity({0, 1});
  Steps(60);
  EXPECT_NEAR(o.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 1, 1e-3f);
}

}  // namespace
}  // namespace engine::test
