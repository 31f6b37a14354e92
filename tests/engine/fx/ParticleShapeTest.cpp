// Where each emission shape puts particles and which way it sends them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "engine/fx/ParticleShape.h"
#include "tests/engine/fx/FxTest.h"

namespace engine::test {
namespace {

// Draws many samples from each emission shape and holds every one against a condition. A case
// pairs a configured shape with a predicate on position and direction, built from the small
// helpers below. The parameterised test draws 500 samples per case from a fixed seed, checks that
// each direction has unit length and then asks the predicate. Covering another shape takes one
// more entry in the list at the end.
struct ShapeCase {
  const char* name;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
  ParticleShape shape;
  // Holds for every sample.
  std::function<bool(const ParticleShape::Sample&)> fits;
};

// A thickness of 0 keeps a circle's samples on the rim, as the circleRim case expects, while 1
// lets them fall anywhere inside.
ParticleShape Shape(ParticleShapeType type, float radius = 1, float angle = 25, float thickness = 1) {
  ParticleShape s;
  s.type = type;
  s.radius = radius;
  s.angle = angle;
  s.radiusThickness = thickness;
  return s;
}

// The tolerance is absolute, which suits the values of a few units compared here.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }
bool Up(Vec3 d) { return Near(d.x, 0) && Near(d.y, 1) && Near(d.z, 0); }
// The direction points away from the centre through the position.
bool Outwards(const ParticleShape::Sample& s) {
  const float r = s.position.Length();
  // At the centre there is no outward direction to compare, and dividing by r would blow up, so
  // such a sample passes.
  return r < 1e-5f || (Near(s.position.x / r, s.direction.x) && Near(s.position.y / r, s.direction.y) &&
                       Near(s.position.z / r, s.direction.z));
}

class ParticleShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapeTest, SamplesStayInsideAndPointTheRightWay) {
  const ShapeCase& c = GetParam();
  // A fixed seed makes a failure at sample i come back on the next run.
  SeededRandom random(5);
  for (int i = 0; i < 500; ++i) {
    const ParticleShape::Sample s = c.shape.Draw(random);
    ASSERT_NEAR(s.direction.Length(), 1, 1e-5) << i;
    ASSERT_TRUE(c.fits(s)) << i << " at (" << s.position.x << ", " << s.position.y << ", " << s.position.z << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParticleShapeTest,
    testing::Values(
        ShapeCase{"point", Shape(ParticleShapeType::Point),
                  [](const auto& s) { return s.position == Vec3{} && Up(s.direction); }},
        ShapeCase{"circle", Shape(ParticleShapeType::Circle, 2),
                  [](const auto& s) { return s.position.Length() <= 2 + 1e-5f && s.position.z == 0 && Outwards(s); }},
        ShapeCase{"circleRim", Shape(ParticleShapeType::Circle, 2, 25, 0),
                  [](const auto& s) { return Near(s.position.Length(), 2) && Outwards(s); }},
        ShapeCase{"sphere", Shape(ParticleShapeType::Sphere, 3),
                  [](const auto& s) { return s.position.Length() <= 3 + 1e-5f && Outwards(s); }},
        // Directions open with the distance from the axis, to 30 degrees at the base's edges.
        ShapeCase{"cone", Shape(ParticleShapeType::Cone, 0.5f, 30),
                  [](const auto& s) {
                    // Degrees away from +y, positive towards -x: the direction (-0.5, 0.866) gives
                    // 30. The position must predict the same angle, so a sample at x = -0.25,
                    // halfway to the edge, leans by 15 degrees.
                    const float turn = std::atan2(-s.direction.x, s.direction.y) * kRadToDeg;
                    return std::fabs(s.position.x) <= 0.5f && s.position.y == 0 && turn <= 30.001f &&
                           turn >= -30.001f && Near(turn, -s.position.x / 0.5f * 30);
                  }},
        ShapeCase{"box",
                  [] {
                    ParticleShape s = Shape(ParticleShapeType::Box);
                    // These are full side lengths, so positions reach 1 in x and 2 in y on either
                    // side of the centre.
                    s.boxSize = {2, 4, 0};
                    return s;
                  }(),
                  [](const auto& s) {
                    return std::fabs(s.position.x) <= 1 && std::fabs(s.position.y) <= 2 && s.position.z == 0 &&
                           Up(s.direction);
                  }},
        ShapeCase{
            "edge", Shape(ParticleShapeType::Edge, 1.5f),
            [](const auto& s) { return std::fabs(s.position.x) <= 1.5f && s.position.y == 0 && Up(s.direction); }},
        // The shape's own offset and turn: an edge turned a quarter round stands on the y axis at x = 1.
        ShapeCase{"turnedEdge",
                  [] {
                    ParticleShape s = Shape(ParticleShapeType::Edge, 1);
                    s.rotation = 90;
                    // The offset applies after the turn. Were it turned as well, (1, 0) would
                    // become (0, 1) and the edge would stand at x = 0.
                    s.position = {1, 0, 0};
                    return s;
                  }(),
                  [](const auto& s) {
                    // The quarter turn takes the edge's upward direction (0, 1) to (-1, 0).
                    return Near(s.position.x, 1) && std::fabs(s.position.y) <= 1 + 1e-5f && Near(s.direction.x, -1);
                  }}),
    CaseName());

}  // namespace
}  // namespace engine::test
