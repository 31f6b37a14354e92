/*
 * Plays long runs of waves and checks which group sizes, formations and power-up weights the
 * generator picks. A group is a row of easy, medium and hard wave counts; NextFormation hands out
 * its waves and draws the next row once Ended() is true, from a band chosen by the waves completed
 * so far. Each pick is chained to lastFormation through the successor table of the two
 * difficulties. The tests write Config rows and weights, create a generator with Make, start the
 * run with CreateInitialGroup and then step through it, comparing formations by address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/config/Config.h"
#include "game/config/JsonManager.h"
#include "game/waves/WavesGroupDescription.h"
#include "tests/game/waves/WavesTestSupport.h"

namespace {

using waves_test::Rocks;
using D = WavesGroupDescription::Difficulty;
using Row = std::array<int, 3>;

int RockCount(const FormationDescription& f) {
  const std::string cells = f.ToString();
  return static_cast<int>(std::count(cells.begin(), cells.end(), '1'));
}

// Two, three and four rocks map to 0, 1 and 2, the values of EASY, MEDIUM and HARD. The one-rock
// initial formation would give -1, so it must not be passed here or to Listed, which uses the
// result as an array index.
D DifficultyOf(const FormationDescription& f) { return static_cast<D>(RockCount(f) - 2); }

void SetRow(int (&row)[3], Row value) { std::copy(value.begin(), value.end(), row); }

Row Current(const WavesGroupDescription& g) { return g.currentGroup; }

// Rows are the difficulty being left, columns the one being entered, in enum order. The array is
// local but its pointers lead to members of g, so the returned reference is valid as long as g is.
const WavesGroupDescription::SuccessorTable& TableFor(const WavesGroupDescription& g, D from, D to) {
  const WavesGroupDescription::SuccessorTable* tables[3][3] = {
      {&g.fromEasyToEasy, &g.fromEasyToMedium, &g.fromEasyToHard},
      {&g.fromMediumToEasy, &g.fromMediumToMedium, &g.fromMediumToHard},
      {&g.fromHardToEasy, &g.fromHardToMedium, &g.fromHardToHard},
  };
  return *tables[static_cast<int>(from)][static_cast<int>(to)];
}

// Both formations must be the catalogue objects of g, because the key and the entry are matched by
// address. A key that the table does not hold gives false instead of an exception.
bool Listed(const WavesGroupDescription& g, const FormationDescription& key, const FormationDescription& entry) {
  const auto& table = TableFor(g, DifficultyOf(key), DifficultyOf(entry));
  const auto found = table.find(&key);
  return found != table.end() && std::find(found->second.begin(), found->second.end(), &entry) != found->second.end();
}

const FormationDescription* Find(const WavesGroupDescription& g, D difficulty, const std::string& cells) {
  for (const FormationDescription* f : g.allFormations.at(difficulty))
    if (f->ToString() == cells) return f;
  return nullptr;
}

class WaveScheduleTest : public waves_test::WavesFixture {
 protected:
  void SetUp() override {
    // Runs first so that the base fixture takes its snapshot before the values below are written.
    WavesFixture::SetUp();
    using J = JsonManager;
    // The numbers identify their source: 1 to 5 for easy, 11 to 15 for medium and 21 to 25 for
    // hard, in the order in which Weights() returns the five power-ups. A weight of 13 can then
    // only be the medium rocket value.
    J::PowerUpInvencibilityProbabilityEasy = 1;
    J::PowerupMiniatureProbabilityEasy = 2;
    J::PowerupRocketProbabilityEasy = 3;
    J::PowerupClear90ProbabilityEasy = 4;
    J::PowerUpCoinProbabilityEasy = 5;
    J::PowerUpInvencibilityProbabilityMedium = 11;
    J::PowerupMiniatureProbabilityMedium = 12;
    J::PowerupRocketProbabilityMedium = 13;
    J::PowerupClear90ProbabilityMedium = 14;
    J::PowerUpCoinProbabilityMedium = 15;
    J::PowerUpInvencibilityProbabilityHard = 21;
    J::PowerupMiniatureProbabilityHard = 22;
    J::PowerupRocketProbabilityHard = 23;
    J::PowerupClear90ProbabilityHard = 24;
    J::PowerUpCoinProbabilityHard = 25;
  }

  // The generator as the rock field makes it: built, then handed the balance manager.
  WavesGroupDescription& Make() {
    // Destroys the previous generator, so formation pointers and references taken from it dangle
    // after a second call. CENTER_CHANCE and a scripted source have to be in place before this
    // point because the constructor draws the catalogues; the group rows may still be changed
    // afterwards.
    generator_ = std::make_unique<WavesGroupDescription>();
    generator_->Jeyson = &json_;
    return *generator_;
  }

  // Gives all five weights one value that no band uses, so that a later change, or its absence,
  // can be seen.
  static void SetWeights(int value) {
    Config::POWER_UP_INVINCIBILITY_1_WEIGHT = value;
    Config::POWER_UP_MINIATURE_WEIGHT = value;
    Config::POWER_UP_ROCKET_WEIGHT = value;
    Config::POWER_UP_CLEAR_90_WEIGHT = value;
    Config::POWER_UP_COIN_WEIGHT = value;
  }
  static std::array<int, 5> Weights() {
    return {Config::POWER_UP_INVINCIBILITY_1_WEIGHT, Config::POWER_UP_MINIATURE_WEIGHT, Config::POWER_UP_ROCKET_WEIGHT,
            Config::POWER_UP_CLEAR_90_WEIGHT, Config::POWER_UP_COIN_WEIGHT};
  }

  static void Play(WavesGroupDescription& g, int waves) {
    for (int i = 0; i < waves; ++i) g.NextFormation();
  }

  // Declared before the generator, which keeps a pointer to it, so that it is destroyed after the
  // generator.
  JsonManager json_;
  std::unique_ptr<WavesGroupDescription> generator_;
};

TEST_F(WaveScheduleTest, EveryRunStartsWithTheInitialFormationThenNineEasyWavesAndOneMedium) {
  WavesGroupDescription& g = Make();
  for (int run = 0; run < 3; ++run) {
    g.CreateInitialGroup();
    const FormationDescription& first = g.NextFormation();
    EXPECT_EQ(first.ToString(), "0001000");
    ASSERT_NE(g.lastFormation, nullptr);
    // The first wave shows the fixed initial formation, but an easy formation is drawn behind it
    // and stored as lastFormation. Without that, wave 2 would have no table entry to be picked
    // from.
    const FormationDescription* drawn = g.lastFormation;
    EXPECT_EQ(DifficultyOf(*drawn), D::EASY);
    for (int wave = 2; wave <= 10; ++wave) {
      EXPECT_FALSE(g.Ended()) << "run " << run << " wave " << wave;
      const FormationDescription& f = g.NextFormation();
      EXPECT_EQ(RockCount(f), wave <= 9 ? 2 : 3) << "run " << run << " wave " << wave;
      // The second wave is chained to the drawn formation, not to the initial one.
      if (wave == 2) {
        EXPECT_TRUE(Listed(g, *drawn, f)) << f.ToString();
      }
    }
    EXPECT_TRUE(g.Ended());
    // Ended() stays true until another wave is asked for. This eleventh call draws the second
    // group, and only then does the total of completed waves stand at 10.
    g.NextFormation();
    EXPECT_FALSE(g.Ended());
    EXPECT_EQ(g.currentTotalWaves, 10);
    const Row group = Current(g);
    EXPECT_TRUE(group == (Row{8, 2, 0}) || group == (Row{6, 3, 2})) << group[0] << group[1] << group[2];
    Play(g, 17 * run + 5);  // leave the run somewhere else before the next start
  }
}

TEST_F(WaveScheduleTest, EveryPickComesFromTheTableOfItsTwoDifficulties) {
  Config::CENTER_CHANCE = 1;
  WavesGroupDescription& g = Make();
  g.CreateInitialGroup();
  g.NextFormation();
  std::set<std::pair<D, D>> transitions;
  // Parts emptied now and then (-1: none) so that every pairing of difficulties comes up.
  const int requests[] = {-1, 2, 0, 1, -1, 1, 2, 0};
  size_t groups = 0;
  for (int wave = 2; wave <= 2500; ++wave) {
    if (g.Ended()) {
      // A request has to be made between the end of a group and the next wave, which draws the
      // group that loses the part. Difficulties that normally never follow each other, such as
      // easy and hard, become neighbours when the medium part is emptied.
      const int request = requests[groups++ % std::size(requests)];
      if (request >= 0) g.ReplaceDifficultyWithExotic(request);
    }
    // Must be read before NextFormation, which moves lastFormation on to the new pick.
    const FormationDescription* previous = g.lastFormation;
    const FormationDescription& f = g.NextFormation();
    // A part that follows one of its own difficulty opens by repeating the last formation. Such a
    // repeat does not come from a table, and a formation is never listed as its own successor.
    if (&f == previous) continue;
    ASSERT_TRUE(Listed(g, *previous, f)) << "wave " << wave << ": " << previous->ToString() << " -> " << f.ToString();
    // The stalk is in neither limit: one of the two holds the centre column.
    EXPECT_TRUE(previous->At(3) || f.At(3)) << previous->ToString() << " -> " << f.ToString();
    transitions.emplace(DifficultyOf(*previous), DifficultyOf(f));
  }
  // Three difficulties left times three entered: all nine tables have been used.
  EXPECT_EQ(transitions.size(), 9u);
}

TEST_F(WaveScheduleTest, AtOneLimitEveryPickClosesThatEdge) {
  struct Case {
    bool left;
    bool right;
    int centreChance;
  };
  const Case cases[] = {{true, false, 1}, {false, true, 1}, {true, false, 10}, {false, true, 10}};
  for (const Case& c : cases) {
    Config::CENTER_CHANCE = c.centreChance;
    WavesGroupDescription& g = Make();
    g.CreateInitialGroup();
    g.NextFormation();
    TreeController::isMaxLeft = c.left;
    TreeController::isMaxRight = c.right;
    // Column 0 is the left edge and column 6 the right one.
    const int edge = c.left ? 0 : 6;
    for (int wave = 2; wave <= 1500; ++wave) {
      const FormationDescription* previous = g.lastFormation;
      const FormationDescription& f = g.NextFormation();
      // The rule applies only when the previous wave left the edge open. After a wave with a rock
      // there, the next one may leave it free, and a repeated formation is not a new pick.
      if (&f == previous || previous->At(edge)) continue;
      ASSERT_TRUE(f.At(edge)) << "edge " << edge << ": " << previous->ToString() << " -> " << f.ToString();
    }
    // Clears the limits so that the next case builds its generator and plays its first wave
    // without them.
    TreeController::isMaxLeft = false;
    TreeController::isMaxRight = false;
  }
  EXPECT_FALSE(Logged("couldn't find"));
}

TEST_F(WaveScheduleTest, WithBothLimitsAndNoCompatibleSuccessorTheFirstShuffledOneIsHandedOut) {
  // Centre formations only: no easy successor of (2,3) closes both edges.
  Config::CENTER_CHANCE = 10;
  // Needed only while Make builds the catalogues: the constant 1 reduces the easy one to (0,3),
  // (2,3), (3,4) and (3,6), and none of these has rocks in both column 0 and column 6.
  Script([](int, int, int) { return 1; });
  WavesGroupDescription& g = Make();
  // Replaces the script before any wave is played, so that picks and shuffles get varied draws in
  // a repeatable sequence.
  engine::Random::SetSource(std::make_unique<engine::SeededRandom>(7));
  g.CreateInitialGroup();
  g.NextFormation();
  const FormationDescription* key = Find(g, D::EASY, Rocks({2, 3}));
  ASSERT_NE(key, nullptr);
  // Puts the generator on a known formation, 0011000, which leaves both edges open. The next wave
  // is still in the easy part, so fromEasyToEasy is the table used.
  g.lastFormation = key;
  TreeController::isMaxLeft = true;
  TreeController::isMaxRight = true;

  const FormationDescription& f = g.NextFormation();
  // The front is read after the pick, so it reflects the order the list was left in by the
  // shuffle.
  EXPECT_EQ(&f, g.fromEasyToEasy.at(key).front());
  EXPECT_NE(&f, key);
  EXPECT_TRUE(Logged("PickFormationBasedOnPandaPos couldn't find easyCompatible Formation"));

  // Held at both limits for a long time, every wave is still a catalogue formation.
  for (int wave = 0; wave < 300; ++wave) {
    const FormationDescription& next = g.NextFormation();
    const auto& catalogue = g.allFormations.at(DifficultyOf(next));
    EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), &next), catalogue.end()) << next.ToString();
  }
}

TEST_F(WaveScheduleTest, AFormationWithoutSuccessorsRepeatsInsteadOfFailing) {
  WavesGroupDescription& g = Make();
  g.CreateInitialGroup();
  g.NextFormation();
  g.lastFormation = &g.initialFormation;  // listed in no table
  EXPECT_EQ(&g.NextFormation(), &g.initialFormation);
  EXPECT_TRUE(Logged("no successor"));
}

TEST_F(WaveScheduleTest, TheBandFollowsTheCompletedWavesWithATieAtTheMediumLimit) {
  struct Case {
    int firstGroup;
    Row row;
    int weightBase;  // 0: the weights stay
  };
  // With a first group of n easy waves, exactly n waves are completed when the second group is
  // drawn, which puts each limit under direct control. At 280 neither the medium nor the hard
  // condition holds, so the old row {280, 0, 0} is simply played again.
  const Case cases[] = {
      {49, {3, 1, 0}, 1},     // easy below 50
      {50, {1, 3, 1}, 11},    // exactly 50 is medium
      {279, {1, 3, 1}, 11},   // medium below 280
      {280, {280, 0, 0}, 0},  // exactly 280: row and weights stay
      {281, {0, 1, 3}, 21},   // hard above 280
  };
  for (const Case& c : cases) {
    WavesGroupDescription& g = Make();
    // Rows written after the generator was built are seen: it reads them through.
    SetRow(Config::EASY_FIRST_GROUP, {c.firstGroup, 0, 0});
    SetRow(Config::EASY_GROUP_1, {3, 1, 0});
    SetRow(Config::EASY_GROUP_2, {3, 1, 0});
    // The band picks one of its rows at random. Giving all rows of a band the same content makes
    // the result independent of that choice; the loop goes over pointers to arrays so that the
    // Config rows themselves are written.
    for (int(*row)[3] : {&Config::MEDIUM_GROUP_1, &Config::MEDIUM_GROUP_2, &Config::MEDIUM_GROUP_3})
      SetRow(*row, {1, 3, 1});
    for (int(*row)[3] : {&Config::HARD_GROUP_1, &Config::HARD_GROUP_2, &Config::HARD_GROUP_3}) SetRow(*row, {0, 1, 3});
    // Set anew in each case because the weights are process-wide and the previous case has changed
    // them.
    SetWeights(99);
    g.CreateInitialGroup();
    Play(g, c.firstGroup);
    EXPECT_TRUE(g.Ended()) << c.firstGroup;
    g.NextFormation();
    EXPECT_EQ(g.currentTotalWaves, c.firstGroup);
    EXPECT_EQ(Current(g), c.row) << c.firstGroup;
    const std::array<int, 5> expected =
        c.weightBase == 0
            ? std::array<int, 5>{99, 99, 99, 99, 99}
            : std::array<int, 5>{c.weightBase, c.weightBase + 1, c.weightBase + 2, c.weightBase + 3, c.weightBase + 4};
    EXPECT_EQ(Weights(), expected) << c.firstGroup;
  }
}

TEST_F(WaveScheduleTest, ARunStartLeavesTheWeightsOfTheLastGroupDrawn) {
  WavesGroupDescription& g = Make();
  g.CreateInitialGroup();
  Play(g, 11);  // the second group is drawn from the easy band
  EXPECT_EQ(Weights(), (std::array<int, 5>{1, 2, 3, 4, 5}));
  SetWeights(42);
  g.CreateInitialGroup();
  // Ten waves are exactly the first group, {9, 1, 0}. It is installed without a band being chosen,
  // so the weights keep the 42 until an eleventh wave would draw a group.
  Play(g, 10);
  EXPECT_EQ(Weights(), (std::array<int, 5>{42, 42, 42, 42, 42}));
}

TEST_F(WaveScheduleTest, WithoutBalanceManagerTheWeightsStay) {
  WavesGroupDescription& g = Make();
  g.Jeyson = nullptr;
  SetWeights(42);
  g.CreateInitialGroup();
  // The eleventh wave draws from the easy band, the point at which the weights would otherwise be
  // replaced.
  Play(g, 11);
  EXPECT_EQ(Weights(), (std::array<int, 5>{42, 42, 42, 42, 42}));
  EXPECT_TRUE(Logged("power-up weights stay"));
}

// The rock field's hand-off: the phase is asked for when a group has ended, then starts at the first
// due wave at which the generator stands at the end of the part of its difficulty.
TEST_F(WaveScheduleTest, AnExoticPhaseEmptiesOnePartOfTheNextGroup) {
  struct Case {
    int difficulty;
    Row firstGroup;
    int wavesUntilStart;
    Row nextGroup;
  };
  // In the last case the next group becomes {0, 3, 2} and takes 5 waves. The group after it is a
  // full {6, 3, 2}, whose easy part ends 6 waves later, so the start comes after 5 + 6 = 11.
  const Case cases[] = {
      {2, {6, 3, 2}, 0, {6, 3, 0}},   // hard: as soon as the group has ended
      {1, {9, 1, 0}, 0, {6, 0, 2}},   // medium: at once after a group without hard part
      {1, {6, 3, 2}, 6, {6, 0, 2}},   // else after the next group's easy part
      {0, {6, 3, 2}, 11, {0, 3, 2}},  // easy: the next group loses its easy part, so after the one after's
  };
  for (const Case& c : cases) {
    SetRow(Config::EASY_FIRST_GROUP, c.firstGroup);
    SetRow(Config::EASY_GROUP_1, {6, 3, 2});
    SetRow(Config::EASY_GROUP_2, {6, 3, 2});
    WavesGroupDescription& g = Make();
    g.CreateInitialGroup();
    Play(g, c.firstGroup[0] + c.firstGroup[1] + c.firstGroup[2]);
    ASSERT_TRUE(g.Ended());
    g.ReplaceDifficultyWithExotic(c.difficulty);
    int waves = 0;
    // The bound of 40 ends the loop if the generator never reaches the wanted position; the count
    // below then fails instead of the test hanging.
    while (!g.IsAtCompatibleDifficulty(c.difficulty) && waves < 40) {
      g.NextFormation();
      ++waves;
    }
    EXPECT_EQ(waves, c.wavesUntilStart) << c.difficulty;
    // The request is carried out when the next group is drawn. If the phase could start at once,
    // no wave has been played since the request, so one is needed here before the group can be
    // inspected.
    if (waves == 0) g.NextFormation();
    EXPECT_FALSE(g.replaceDifficultyWithExotic);
    // After more waves than the shortened group holds, a later group is current. This skips the
    // easy case, where 11 exceeds 0 + 3 + 2.
    if (waves <= c.nextGroup[0] + c.nextGroup[1] + c.nextGroup[2]) {
      EXPECT_EQ(Current(g), c.nextGroup) << c.difficulty;
    }
  }
}

TEST_F(WaveScheduleTest, ARunStartDropsAPendingRequestAndBadDifficultiesAreRefused) {
  SetRow(Config::EASY_GROUP_1, {6, 3, 2});
  SetRow(Config::EASY_GROUP_2, {6, 3, 2});
  WavesGroupDescription& g = Make();
  // Made before the run starts. Had it survived CreateInitialGroup, the group drawn at wave 11
  // would be {6, 0, 2}.
  g.ReplaceDifficultyWithExotic(1);
  g.CreateInitialGroup();
  Play(g, 11);
  EXPECT_EQ(Current(g), (Row{6, 3, 2}));

  // Valid difficulties are 0 to 2; these are the values just outside. A refused request leaves the
  // flag unset, so the next group keeps its full row.
  for (int bad : {-1, 3}) {
    g.ReplaceDifficultyWithExotic(bad);
    EXPECT_FALSE(g.replaceDifficultyWithExotic);
    EXPECT_FALSE(g.IsAtCompatibleDifficulty(bad));
  }
  EXPECT_TRUE(Logged("exotic difficulty 3"));
}

TEST_F(WaveScheduleTest, APartAfterAPartOfTheSameDifficultyRepeatsTheLastFormation) {
  // {8, 2, 0} loses its medium part and ends easy, so the next {8, 2, 0} opens with the same formation.
  SetRow(Config::EASY_GROUP_1, {8, 2, 0});
  SetRow(Config::EASY_GROUP_2, {8, 2, 0});
  WavesGroupDescription& g = Make();
  g.CreateInitialGroup();
  Play(g, 10);
  // Wave 11 draws {8, 0, 0} and the group ends at wave 18, still easy. Wave 19 opens a full {8, 2,
  // 0}, again with easy, and repeats; wave 20 is a normal pick and has to differ.
  g.ReplaceDifficultyWithExotic(1);
  Play(g, 7);
  const FormationDescription& lastOfEmptied = g.NextFormation();
  EXPECT_TRUE(g.Ended());
  EXPECT_EQ(&g.NextFormation(), &lastOfEmptied);
  EXPECT_EQ(Current(g), (Row{8, 2, 0}));
  EXPECT_NE(&g.NextFormation(), &lastOfEmptied);
}

TEST_F(WaveScheduleTest, AGroupWithoutEasyPartOpensWithItsMediumPartChainedFromTheLastDifficulty) {
  struct Case {
    Row firstGroup;
    bool repeats;  // the first group ended medium
  };
  // Both first groups last ten waves, so wave 11 opens {0, 6, 9} in each case. After {9, 1, 0} the
  // last formation is already medium and is repeated; after {10, 0, 0} it is easy and the opening
  // comes from fromEasyToMedium.
  for (const Case& c : {Case{{9, 1, 0}, true}, Case{{10, 0, 0}, false}}) {
    SetRow(Config::EASY_FIRST_GROUP, c.firstGroup);
    SetRow(Config::EASY_GROUP_1, {0, 6, 9});
    SetRow(Config::EASY_GROUP_2, {0, 6, 9});
    WavesGroupDescription& g = Make();
    g.CreateInitialGroup();
    Play(g, 9);
    const FormationDescription& last = g.NextFormation();
    const FormationDescription& opening = g.NextFormation();
    EXPECT_EQ(Current(g), (Row{0, 6, 9}));
    EXPECT_EQ(RockCount(opening), 3);
    if (c.repeats) {
      EXPECT_EQ(&opening, &last);
    } else {
      EXPECT_TRUE(Listed(g, last, opening)) << last.ToString() << " -> " << opening.ToString();
      EXPECT_EQ(DifficultyOf(last), D::EASY);
    }
  }
}

TEST_F(WaveScheduleTest, GroupsWithoutWavesStillEnd) {
  struct Case {
    Row firstGroup;
    Row easyRow;
    int firstGroupEnd;  // wave after which the first group has ended
    Row nextGroup;
    const char* log;
  };
  // An empty row is played as {1, 0, 0}, and a negative size counts as no waves, so a group always
  // has an end to reach. If the first group is empty, the run starts on the easy row instead: the
  // initial formation counts as its first wave, and 3 + 1 waves put the end at wave 4.
  const Case cases[] = {
      {{9, 1, 0}, {0, 0, 0}, 10, {1, 0, 0}, "group without waves"},
      {{9, 1, 0}, {-3, 0, 0}, 10, {1, 0, 0}, "negative part size"},
      {{0, 0, 0}, {3, 1, 0}, 4, {3, 1, 0}, nullptr},
  };
  for (const Case& c : cases) {
    SetRow(Config::EASY_FIRST_GROUP, c.firstGroup);
    SetRow(Config::EASY_GROUP_1, c.easyRow);
    SetRow(Config::EASY_GROUP_2, c.easyRow);
    WavesGroupDescription& g = Make();
    g.CreateInitialGroup();
    EXPECT_EQ(g.NextFormation().ToString(), "0001000");
    Play(g, c.firstGroupEnd - 1);
    EXPECT_TRUE(g.Ended()) << c.firstGroup[0];
    g.NextFormation();
    EXPECT_EQ(Current(g), c.nextGroup);
    Play(g, c.nextGroup[0] + c.nextGroup[1] + c.nextGroup[2] - 1);
    EXPECT_TRUE(g.Ended());
    if (c.log) {
      EXPECT_TRUE(Logged(c.log)) << c.log;
    }
  }
}

TEST_F(WaveScheduleTest, AFirstGroupWithoutEasyWavesChainsItsMediumPartFromTheDrawnEasyFormation) {
  // The initial formation still takes the first wave although the group has no easy part, which
  // leaves four medium ones. The second wave then uses fromEasyToMedium, keyed by the hidden easy
  // draw.
  SetRow(Config::EASY_FIRST_GROUP, {0, 5, 0});
  WavesGroupDescription& g = Make();
  g.CreateInitialGroup();
  g.NextFormation();
  const FormationDescription* drawn = g.lastFormation;
  const FormationDescription& second = g.NextFormation();
  EXPECT_EQ(RockCount(second), 3);
  EXPECT_TRUE(Listed(g, *drawn, second));
  EXPECT_FALSE(Logged("no successor"));
}

}  // namespace
