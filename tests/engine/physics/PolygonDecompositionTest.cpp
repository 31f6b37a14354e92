/*
 * Runs outlines through DecomposePolygon with a limit of 8 corners a piece and judges the pieces
 * by their geometry, not by exact corners. Signed areas are summed, so a gap, an overlap or a
 * piece wound the wrong way shifts the total.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonDecomposition.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

float Area(const std::vector<Vec2>& p) {
  float twice = 0;
  // Shoelace sum, with j trailing i and starting at the last corner. Counter-clockwise gives a
  // positive area: the unit square sums to 2, halved to 1.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) twice += p[j].x * p[i].y - p[i].x * p[j].y;
  return twice * 0.5f;
}

bool ConvexCounterClockwise(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // A negative cross product is a right turn. The small tolerance lets corners on a straight
    // line pass.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

std::vector<Vec2> RegularPolygon(int corners) {
  std::vector<Vec2> p;
  for (int i = 0; i < corners; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    p.push_back({std::cos(a), std::sin(a)});
  }
  return p;
}

struct Outline {
  const char* name;
  std::vector<Vec2> points;
  size_t pieces;  // 0: any number
  float area;     // of the pieces together
};

class Decomposition : public ::testing::TestWithParam<Outline> {};

TEST_P(Decomposition, PiecesAreConvexSmallAndCoverTheOutline) {
  const Outline& o = GetParam();
  const auto pieces = DecomposePolygon(o.points, 8);
  if (o.pieces) {
    EXPECT_EQ(pieces.size(), o.pieces);
  }
  float total = 0;
  for (const auto& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), 8u);
    EXPECT_TRUE(ConvexCounterClockwise(piece));
    total += Area(piece);
  }
  EXPECT_NEAR(total, o.area, 1e-4f);
}

// The ell is 3 x 1 plus 1 x 2, area 5, and its 6 corners make 4 triangles. Twelve corners split
// into two pieces, and the area is 12 * sin(30°) / 2 = 3. The bow tie's hull is a 2 x 2 square.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Decomposition,
    ::testing::Values(Outline{"ClockwiseSquareStaysWhole", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
                      Outline{"ConcaveEll", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 4, 5},
                      Outline{"TwelveCornersAreFanned", RegularPolygon(12), 2, 3},
                      Outline{"RepeatedCornersDropped", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
                      // A bow tie crosses itself: its hull stands in.
                      Outline{"SelfCrossingTakesTheHull", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 1, 4},
                      Outline{"TwoPointsGiveNothing", {{0, 0}, {1, 1}}, 0, 0}),
    CaseName<Outline>);

}  // namespace
}  // namespace engine::test
