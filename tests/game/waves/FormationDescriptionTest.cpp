/*
 * Checks how a row of seven columns, written with 1 for a rock and 0 for a free cell, is split
 * into holes and compared with other rows. Rows are built from rock columns, from hole columns or
 * from a mask, and the way of building decides whether holes carry edge flags. Two filters then
 * judge pairs of rows, one by where their holes start and one by the static limits in
 * TreeController. The random hole tests replace the random source with a script, so both the
 * chosen hole and the draw itself can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/waves/FormationDescription.h"
#include "tests/game/waves/WavesTestSupport.h"

namespace {

using waves_test::Mask;
using waves_test::Rocks;
using Hole = FormationDescription::HoleInfo;

// A hole is described by its first free column, its width and whether it is flagged as touching
// the left or the right edge.
struct ExpectedHole {
  int position;
  int size;
  bool starting;
  bool ending;
};

void ExpectHoles(const FormationDescription& f, const std::vector<ExpectedHole>& expected) {
  // The fatal check leaves this helper when the counts differ, so the loop cannot index past the
  // end of the holes.
  ASSERT_EQ(f.holes().size(), expected.size()) << f.ToString();
  for (size_t i = 0; i < expected.size(); ++i) {
    const Hole& h = f.holes()[i];
    EXPECT_EQ(h.Position(), expected[i].position) << f.ToString() << " hole " << i;
    EXPECT_EQ(h.Size(), expected[i].size) << f.ToString() << " hole " << i;
    EXPECT_EQ(h.IsStarting(), expected[i].starting) << f.ToString() << " hole " << i;
    EXPECT_EQ(h.IsEnding(), expected[i].ending) << f.ToString() << " hole " << i;
  }
}

TEST(FormationDescriptionTest, RockColumnsBuildTheRowAndItsHolesWithEdgeFlags) {
  // Rocks at columns 0 and 3 leave columns 1 to 2 and 4 to 6 free. Only the second hole reaches
  // column 6, so only it is flagged as ending.
  const FormationDescription centreLeft(0, 3, -2, -2);
  EXPECT_EQ(centreLeft.ToString(), "1001000");
  ExpectHoles(centreLeft, {{1, 2, false, false}, {4, 3, false, true}});

  const FormationDescription rightPair(3, 4, -2, -2);
  EXPECT_EQ(rightPair.ToString(), "0001100");
  ExpectHoles(rightPair, {{0, 3, true, false}, {5, 2, false, true}});

  const FormationDescription four(0, 1, 5, 6);
  EXPECT_EQ(four.ToString(), "1100011");
  ExpectHoles(four, {{2, 3, false, false}});

  // A column given twice is one rock; a third or fourth column below zero is unused.
  EXPECT_EQ(FormationDescription(3, 3, -2, -2).ToString(), "0001000");
}

TEST(FormationDescriptionTest, HoleColumnsBuildARowOfRocksWithFreeCells) {
  const FormationDescription pair(true, 0, 1);
  EXPECT_EQ(pair.ToString(), "0011111");
  ExpectHoles(pair, {{0, 2, true, false}});

  // The second hole column is optional, and -1 leaves it out.
  const FormationDescription rightEdge(true, 6, -1);
  EXPECT_EQ(rightEdge.ToString(), "1111110");
  ExpectHoles(rightEdge, {{6, 1, false, true}});
}

TEST(FormationDescriptionTest, AMaskBuiltRowCarriesNoEdgeFlags) {
  const FormationDescription initial(Mask("0001000"));
  EXPECT_EQ(initial.realStartIdx(), 1);
  EXPECT_EQ(initial.realEndIdx(), 7);
  // Both holes reach an edge of the row and still have no flag, so the flags cannot be worked out
  // from position and size alone.
  ExpectHoles(initial, {{0, 3, false, false}, {4, 3, false, false}});
  // The same row built from rock columns touches both edges.
  ExpectHoles(FormationDescription(3, 3, -2, -2), {{0, 3, true, false}, {4, 3, false, true}});
}

TEST(FormationDescriptionTest, ColumnsOutsideTheRowAreIgnoredWithALogLine) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so the previous sink has to be back before this test
  // returns.
  auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  // Column 9 lies outside 0 to 6 and is dropped, while column 2 of the same call is still placed.
  const FormationDescription f(9, 2, -2, -2);
  engine::Log::SetSink(previous);
  EXPECT_EQ(f.ToString(), "0010000");
  EXPECT_FALSE(lines.empty());
}

TEST(FormationDescriptionTest, CellQueries) {
  const FormationDescription f(Mask("1110110"));
  struct Case {
    int column;
    bool rock;
    int run;
  };
  // The run is counted from the given column to the right: in "1110110" column 0 gives 3 but
  // column 2 gives 1. A free cell or a column outside the row gives 0.
  const Case cases[] = {{0, true, 3},  {2, true, 1},   {3, false, 0}, {4, true, 2},
                        {6, false, 0}, {-1, false, 0}, {7, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(f.AtIgnoringBoxAspect(c.column), c.rock) << c.column;
    EXPECT_EQ(f.At(c.column), c.rock) << c.column;
    EXPECT_EQ(f.GetContinousRocks(c.column), c.run) << c.column;
  }
  EXPECT_EQ(FormationDescription(Mask("1111111")).GetContinousRocks(0), 7);
}

TEST(FormationDescriptionTest, EqualsComparesCellsOnly) {
  // The two rows differ in their edge flags and are still equal, because only the cells count.
  EXPECT_TRUE(FormationDescription(Mask("0001000")).Equals(FormationDescription(3, 3, -2, -2)));
  EXPECT_FALSE(FormationDescription(0, 3, -2, -2).Equals(FormationDescription(0, 4, -2, -2)));
  // Rows of different length are unequal even where their cells agree.
  EXPECT_FALSE(FormationDescription(Mask("000100")).Equals(FormationDescription(Mask("0001000"))));
}

TEST(FormationDescriptionTest, CompatibleWhenSomeHolesStartMoreThanOneColumnApart) {
  struct Case {
    const char* from;
    const char* to;
    bool compatible;
  };
  // One pair of holes, one from each row, is enough. Only their first columns are compared, not
  // their widths: starts 4 and 3 are too close, 4 and 2 are far enough apart.
  const Case cases[] = {
      {"1111000", "1110000", false},  // holes at 4 and 3
      {"1111000", "1100100", true},   // 4 against 2 and 5
      {"1100000", "1110000", false},  // 2 against 3
      {"0000111", "0001111", false},  // 0 against 0
      {"0000111", "1000111", false},  // 0 against 1
      {"0000111", "0100111", true},   // 0 against 2
      {"1001000", "1001000", true},   // two holes far apart always find a partner
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormationDescription(Mask(c.from)).IsCompatibleWith(FormationDescription(Mask(c.to))), c.compatible)
        << c.from << " -> " << c.to;
  }
}

TEST(FormationDescriptionTest, StalkFilterFollowsTheEdgeFlags) {
  struct Case {
    const char* previous;
    const char* candidate;
    bool left;
    bool right;
    bool accepted;
  };
  // The closed cells may be spread over both rows. With both limits set, "1100000" closes column 0
  // and "0000011" closes column 6, while "1000001" does both alone.
  const Case cases[] = {
      // Neither flag: one of the two must hold the centre column.
      {"1100000", "0000011", false, false, false},
      {"1100000", "0001100", false, false, true},
      {"0001100", "1100000", false, false, true},
      // Left limit: one of the two must close column 0; the centre no longer matters.
      {"0001100", "0000011", true, false, false},
      {"0001100", "1100000", true, false, true},
      {"1100000", "0000011", true, false, true},
      // Right limit: one of the two must close column 6.
      {"1100000", "0001100", false, true, false},
      {"1100000", "0000011", false, true, true},
      {"0000011", "1100000", false, true, true},
      // Both: both edge columns must be closed.
      {"1100000", "0011000", true, true, false},
      {"1100000", "0000011", true, true, true},
      {"1000001", "0001100", true, true, true},
  };
  for (const Case& c : cases) {
    // The limits are static state that the filter reads, so they are set again for each case.
    TreeController::isMaxLeft = c.left;
    TreeController::isMaxRight = c.right;
    EXPECT_EQ(FormationDescription(Mask(c.previous)).IsEasyCompatibleWith(FormationDescription(Mask(c.candidate))),
              c.accepted)
        << c.previous << " -> " << c.candidate << " left " << c.left << " right " << c.right;
  }
  // Left set, the limits would change the filter's answer in later tests.
  TreeController::isMaxLeft = false;
  TreeController::isMaxRight = false;
}

TEST(FormationDescriptionTest, ExtremeHoleOnlyForASingleColumnFirstHole) {
  // True asks about the right edge, column 6, and false about the left edge, column 0.
  EXPECT_TRUE(FormationDescription(true, 6, -1).HasExtremeHoleAt(true));
  EXPECT_FALSE(FormationDescription(true, 6, -1).HasExtremeHoleAt(false));
  EXPECT_TRUE(FormationDescription(true, 0, -1).HasExtremeHoleAt(false));
  EXPECT_FALSE(FormationDescription(true, 0, 1).HasExtremeHoleAt(false));  // two columns wide
  EXPECT_FALSE(FormationDescription(Mask("1111111")).HasExtremeHoleAt(true));
}

class RandomHoleTest : public waves_test::WavesFixture {};

TEST_F(RandomHoleTest, OneHoleIsReturnedWithoutADraw) {
  // The script records its calls, so an unneeded draw would be noticed even though it returns a
  // valid index.
  waves_test::ScriptedRandom& random = Script([](int, int, int) { return 0; });
  const Hole hole = FormationDescription(0, 1, 2, 3).GetRandomHole();
  EXPECT_EQ(hole.Position(), 4);
  EXPECT_EQ(hole.Size(), 3);
  EXPECT_TRUE(random.calls.empty());
}

TEST_F(RandomHoleTest, SeveralHolesAreDrawnOverTheirCount) {
  // "0100101" has holes at 0, 2 and 5.
  const FormationDescription f(Mask("0100101"));
  for (int drawn : {0, 1, 2}) {
    // A fresh script in each pass starts with an empty call list, so exactly one draw is expected.
    waves_test::ScriptedRandom& random = Script([drawn](int, int, int) { return drawn; });
    const Hole hole = f.GetRandomHole();
    EXPECT_EQ(hole.Position(), f.holes()[static_cast<size_t>(drawn)].Position());
    ASSERT_EQ(random.calls.size(), 1u);
    // The draw goes from 0 to the number of holes, and the result is used as an index: 2 picks the
    // hole at column 5.
    EXPECT_EQ(random.calls[0], std::make_pair(0, 3));
  }
}

TEST_F(RandomHoleTest, ARowWithoutHolesGivesAnEmptyHoleAndALogLine) {
  const Hole hole = FormationDescription(Mask("1111111")).GetRandomHole();
  // A full row is no hard error. The caller gets a hole of size 0 and has to check the size before
  // using its position.
  EXPECT_EQ(hole.Size(), 0);
  EXPECT_FALSE(hole.IsStarting());
  EXPECT_FALSE(hole.IsEnding());
  EXPECT_TRUE(Logged("no hole"));
}

}  // namespace
