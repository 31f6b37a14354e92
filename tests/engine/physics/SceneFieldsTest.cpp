/*
 * Checks that physics components take their fields from scene JSON. Build wraps a piece of
 * component JSON in a scene with one object, parses it and loads it into the fixture's world, and
 * the tests then read the finished components. The component types have to be registered before a
 * scene is loaded, which SetUp does after the base fixture is ready.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

class SceneFieldsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterPhysicsComponents();
  }
  // Takes the inside of the components array: one or more JSON objects parted by commas. Failures
  // are reported with EXPECT, because ASSERT can't be used in a function that returns a value;
  // callers therefore check the result for null before they use it.
  GameObject* Build(const std::string& components) {
    auto doc = std::make_shared<JsonDocument>();
    const std::string text =
        R"({"name": "s", "objects": [{"name": "o", "layer": 4, "components": [)" + components + "]}]}";
    std::string error;
    EXPECT_TRUE(ParseJson(text, *doc, &error)) << error;
    EXPECT_TRUE(SceneLoader::Build(world, doc, &error)) << error;
    return world.Find("o");
  }
};

TEST_F(SceneFieldsTest, EveryPhysicsFieldIsRead) {
  // The circle is loaded disabled, so the checks below rely on GetComponent finding disabled
  // components too.
  GameObject* o = Build(R"(
    {"type": "Rigidbody2D", "bodyType": "kinematic", "velocity": [1, 2], "angularVelocity": 30,
     "gravityScale": 0.5, "mass": 3, "simulated": false},
    {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, -0.5], "isTrigger": true},
    {"type": "CircleCollider2D", "radius": 1.5, "enabled": false},
    {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]})");
  ASSERT_NE(o, nullptr);
  const Rigidbody2D& body = Must<Rigidbody2D>(*o);
  EXPECT_EQ(body.bodyType(), BodyType2D::Kinematic);
  EXPECT_EQ(body.velocity(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(body.angularVelocity(), 30);
  // 0.5 and the other values compared with EXPECT_EQ are exact in binary, so no tolerance is
  // needed.
  EXPECT_EQ(body.gravityScale(), 0.5f);
  EXPECT_EQ(body.mass(), 3);
  EXPECT_FALSE(body.simulated());
  const BoxCollider2D& box = Must<BoxCollider2D>(*o);
  EXPECT_EQ(box.size, Vec2(2, 3));
  EXPECT_EQ(box.offset, Vec2(0.5f, -0.5f));
  EXPECT_TRUE(box.isTrigger);
  EXPECT_EQ(Must<CircleCollider2D>(*o).radius, 1.5f);
  EXPECT_FALSE(Must<CircleCollider2D>(*o).enabled());
  EXPECT_EQ(Must<PolygonCollider2D>(*o).points.size(), 3u);
}

struct BodyTypeValue {
  const char* name;
  const char* json;
  BodyType2D expected;
  // Whether loading logs a line that mentions bodyType.
  bool warned;
};

// SceneFieldsTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class BodyTypeField : public SceneFieldsTest, public ::testing::WithParamInterface<BodyTypeValue> {};

TEST_P(BodyTypeField, TextOrNumber) {
  LogLines log;
  // The value is pasted in as raw JSON, which is why text values in the table carry their own
  // quotes and numbers don't.
  GameObject* o = Build(std::string(R"({"type": "Rigidbody2D", "bodyType": )") + GetParam().json + "}");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Must<Rigidbody2D>(*o).bodyType(), GetParam().expected);
  // Checked both ways: a good value must load without a warning, a bad one must cause it.
  EXPECT_EQ(log.Contains("bodyType"), GetParam().warned);
}

// Text is matched by case, and 1 and 2 stand for kinematic and static. A value that isn't
// recognised, such as 3 or true, leaves the body dynamic and warns.
INSTANTIATE_TEST_SUITE_P(Values, BodyTypeField,
                         ::testing::Values(BodyTypeValue{"DynamicText", R"("dynamic")", BodyType2D::Dynamic, false},
                                           BodyTypeValue{"KinematicText", R"("kinematic")", BodyType2D::Kinematic,
                                                         false},
                                           BodyTypeValue{"StaticText", R"("static")", BodyType2D::Static, false},
                                           BodyTypeValue{"KinematicNumber", "1", BodyType2D::Kinematic, false},
                                           BodyTypeValue{"StaticNumber", "2", BodyType2D::Static, false},
                                           BodyTypeValue{"WrongCase", R"("Kinematic")", BodyType2D::Dynamic, true},
                                           BodyTypeValue{"NumberOutOfRange", "3", BodyType2D::Dynamic, true},
                                           BodyTypeValue{"Bool", "true", BodyType2D::Dynamic, true}),
                         CaseName<BodyTypeValue>);

// This field alone, with no bodyType beside it, is enough to make the body kinematic.
TEST_F(SceneFieldsTest, IsKinematicSwitchesTheType) {
  GameObject* o = Build(R"({"type": "Rigidbody2D", "isKinematic": true})");
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(Must<Rigidbody2D>(*o).isKinematic());
}

}  // namespace
}  // namespace engine::test
