// A wave's formation laid as rocks: which kinds, where, and how the formation lists them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/waves/FormationDescription.h"
#include "game/waves/Rock.h"
#include "game/waves/RockFormation.h"
#include "game/waves/RocksController.h"
#include "tests/game/rocks/RockFieldScene.h"

namespace rocks_test {
namespace {

// Cell i of the text becomes column i; any character other than '1' counts as free.
std::vector<bool> Mask(const std::string& cells) {
  std::vector<bool> mask;
  for (char c : cells) mask.push_back(c == '1');
  return mask;
}

// A rock reduced to its kind and its leftmost column. The defaulted comparison lets whole vectors
// of these be compared at once.
struct Laid {
  int kind;
  int column;
  bool operator==(const Laid&) const = default;
};

// Lets gtest print a readable kind and column when the lists differ.
std::ostream& operator<<(std::ostream& out, const Laid& l) {
  return out << "{kind " << l.kind << " at " << l.column << "}";
}

// A run of one to four cells becomes one rock. A longer run gives a giant for its first four cells
// and one rock for the rest: seven cells make a giant at 0 and a big rock at 4, five make a giant
// at 0 and a small rock at 4.
TEST(RockFormationTest, RunsOfRockCellsBecomeOneRockOfTheirWidthAndGiantsSplitLongerRuns) {
  const std::vector<std::pair<std::string, std::vector<Laid>>> cases = {
      {"0001000", {{Rock::TYPE_ROCK_SMALL, 3}}},
      {"1100011", {{Rock::TYPE_ROCK_MEDIUM, 0}, {Rock::TYPE_ROCK_MEDIUM, 5}}},
      {"1110111", {{Rock::TYPE_ROCK_BIG, 0}, {Rock::TYPE_ROCK_BIG, 4}}},
      {"0111101", {{Rock::TYPE_ROCK_GIANT, 1}, {Rock::TYPE_ROCK_SMALL, 6}}},
      {"1111101", {{Rock::TYPE_ROCK_GIANT, 0}, {Rock::TYPE_ROCK_SMALL, 4}, {Rock::TYPE_ROCK_SMALL, 6}}},
      {"1111111", {{Rock::TYPE_ROCK_GIANT, 0}, {Rock::TYPE_ROCK_BIG, 4}}},
      {"1010101", {{0, 0}, {0, 2}, {0, 4}, {0, 6}}},
  };
  RockFieldScene scene;
  scene.StartRun();
  RocksController& field = *scene.field;
  for (const auto& [cells, expected] : cases) {
    SCOPED_TRACE(cells);
    // The formation keeps a pointer to this description, as the address check below shows, so the
    // description must live until the formation is reset.
    const FormationDescription description(Mask(cells));
    RockFormation* formation = field.AddFormation(description);
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(formation->Description, &description);

    std::vector<Laid> laid;
    for (Rock* rock : formation->RocksEnumerable()) {
      // Turns x = firstRockPosX + column * rockSeparation around. Rounding absorbs float error,
      // and the next check makes sure that x really was on a column.
      const int column =
          static_cast<int>(std::lround((rock->position().x - field.firstRockPosX) / field.rockSeparation));
      laid.push_back({rock->Type(), column});
      EXPECT_NEAR(rock->position().x, field.firstRockPosX + static_cast<float>(column) * field.rockSeparation, 1e-4f);
      EXPECT_FLOAT_EQ(rock->position().y, field.initialRockPosY);
      EXPECT_EQ(rock->normalVelocity, (engine::Vec2{0, RocksController::kRunStartRockSpeed}));
      // All the columns a rock covers must lead to that same rock, not just its leftmost one.
      for (int c = column; c < column + rock->Size(); ++c) EXPECT_EQ(formation->GetRockAt(c), rock);
    }
    EXPECT_EQ(laid, expected);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(formation->GetRockAt(c) != nullptr, cells[static_cast<size_t>(c)] == '1');

    // Reset hands the rocks back but not the formation itself. Without the push below, each case
    // would keep one formation out of the pool.
    formation->Reset(*field.rocksPool);
    field.formationsPool.push_back(formation);
  }
}

// The formation is built by hand here, without the field laying it. While empty it claims to have
// a rock below any height, even -1000.
TEST(RockFormationTest, ARockFillsItsSlotsIsListedOnceAndAFormationWithoutRocksCountsAsBelow) {
  RockFieldScene scene;
  RockFormation formation;
  EXPECT_EQ(formation.WaveNumber, -1);
  EXPECT_TRUE(formation.HasRockBelow(-1000));
  EXPECT_EQ(formation.GetAnyRock(), nullptr);

  Rock& big = scene.PlaceRock(Rock::TYPE_ROCK_BIG, {0, 1});
  Rock& small = scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {2, 3});
  // A big rock is three columns wide, so adding it at 2 fills 2, 3 and 4.
  formation.AddRockAt(2, &big);
  formation.AddRockAt(6, &small);
  EXPECT_EQ(formation.GetRockAt(1), nullptr);
  for (int c : {2, 3, 4}) EXPECT_EQ(formation.GetRockAt(c), &big);
  EXPECT_EQ(formation.GetRockAt(5), nullptr);
  std::vector<Rock*> listed;
  for (Rock* rock : formation.RocksEnumerable()) listed.push_back(rock);
  EXPECT_EQ(listed, (std::vector<Rock*>{&big, &small}));
  // The leftmost rock decides.
  EXPECT_EQ(formation.GetAnyRock(), &big);
  // The comparison is strict: a rock at y 1 is not below 1.0 but is below 1.01.
  EXPECT_FALSE(formation.HasRockBelow(1.0f));
  EXPECT_TRUE(formation.HasRockBelow(1.01f));

  // The difference is compared, since the number of idle rocks depends on what the scene has
  // already taken.
  const int idleSmall = scene.field->rocksPool->Count(Rock::TYPE_ROCK_SMALL);
  formation.Reset(*scene.field->rocksPool);
  EXPECT_EQ(scene.field->rocksPool->Count(Rock::TYPE_ROCK_SMALL), idleSmall + 1);
  EXPECT_EQ(formation.GetAnyRock(), nullptr);
  EXPECT_EQ(formation.Description, nullptr);
}

}  // namespace
}  // namespace rocks_test
