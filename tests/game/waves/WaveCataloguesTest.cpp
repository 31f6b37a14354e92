/*
 * Checks the formation catalogues and successor tables that WavesGroupDescription builds in its
 * constructor. The generator takes one random draw per choice of two, three or four columns out of
 * seven, and a test steers those draws through Config::CENTER_CHANCE and a scripted source, so
 * both must be set before the generator is created. The first tests compare whole catalogues as
 * seven-character texts. The later ones look formations up by text and then compare addresses,
 * because the successor tables are keyed by pointers into the generator's own catalogues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/config/Config.h"
#include "game/waves/WavesGroupDescription.h"
#include "tests/game/waves/WavesTestSupport.h"

namespace {

using waves_test::Rocks;
using D = WavesGroupDescription::Difficulty;

// Catalogues hold pointers, while CreateRockFormations returns objects by value, hence the two
// overloads. Both copy the texts in list order, so a comparison also checks the order.
std::vector<std::string> Strings(const WavesGroupDescription::FormationList& list) {
  std::vector<std::string> out;
  for (const FormationDescription* f : list) out.push_back(f->ToString());
  return out;
}

std::vector<std::string> Strings(const std::vector<FormationDescription>& list) {
  std::vector<std::string> out;
  for (const FormationDescription& f : list) out.push_back(f.ToString());
  return out;
}

// Of the 21 pairs, the five two columns apart are left out, (0,2), (1,3), (2,4), (3,5) and (4,6),
// because each encloses a single free column. The remaining 16 stand in lexicographic order, which
// the comparisons rely on.
const std::vector<std::string> kAllEasy = {Rocks({0, 1}), Rocks({0, 3}), Rocks({0, 4}), Rocks({0, 5}),
                                           Rocks({0, 6}), Rocks({1, 2}), Rocks({1, 4}), Rocks({1, 5}),
                                           Rocks({1, 6}), Rocks({2, 3}), Rocks({2, 5}), Rocks({2, 6}),
                                           Rocks({3, 4}), Rocks({3, 6}), Rocks({4, 5}), Rocks({5, 6})};
const std::vector<std::string> kAllMedium = {
    Rocks({0, 1, 2}), Rocks({0, 1, 4}), Rocks({0, 1, 5}), Rocks({0, 1, 6}), Rocks({0, 3, 4}), Rocks({0, 3, 6}),
    Rocks({0, 4, 5}), Rocks({0, 5, 6}), Rocks({1, 2, 3}), Rocks({1, 2, 5}), Rocks({1, 2, 6}), Rocks({1, 4, 5}),
    Rocks({1, 5, 6}), Rocks({2, 3, 4}), Rocks({2, 3, 6}), Rocks({2, 5, 6}), Rocks({3, 4, 5}), Rocks({4, 5, 6})};
// The same exclusion leaves 13 of 35 quadruples: (0,1,2,4) is 1110100 and contains 101, so it is
// absent, while (0,1,2,5) is 1110010 and stays.
const std::vector<std::string> kAllHard = {
    Rocks({0, 1, 2, 3}), Rocks({0, 1, 2, 5}), Rocks({0, 1, 2, 6}), Rocks({0, 1, 4, 5}), Rocks({0, 1, 5, 6}),
    Rocks({0, 3, 4, 5}), Rocks({0, 4, 5, 6}), Rocks({1, 2, 3, 4}), Rocks({1, 2, 3, 6}), Rocks({1, 2, 5, 6}),
    Rocks({1, 4, 5, 6}), Rocks({2, 3, 4, 5}), Rocks({3, 4, 5, 6})};
// The centre lists are the entries of the full lists that contain column 3, in unchanged order.
// They survive whatever the draw gives.
const std::vector<std::string> kCentreEasy = {Rocks({0, 3}), Rocks({2, 3}), Rocks({3, 4}), Rocks({3, 6})};
const std::vector<std::string> kCentreMedium = {Rocks({0, 3, 4}), Rocks({0, 3, 6}), Rocks({1, 2, 3}),
                                                Rocks({2, 3, 4}), Rocks({2, 3, 6}), Rocks({3, 4, 5})};
const std::vector<std::string> kCentreHard = {Rocks({0, 1, 2, 3}), Rocks({0, 3, 4, 5}), Rocks({1, 2, 3, 4}),
                                              Rocks({1, 2, 3, 6}), Rocks({2, 3, 4, 5}), Rocks({3, 4, 5, 6})};

class WaveCataloguesTest : public waves_test::WavesFixture {};

TEST_F(WaveCataloguesTest, EveryZeroDrawKeepsEveryCandidate) {
  Config::CENTER_CHANCE = 10;
  // A draw of 0 keeps a candidate without column 3. With this script the gap rule is therefore the
  // only filter left, and the full lists must come out.
  Script([](int, int, int) { return 0; });
  WavesGroupDescription generator;
  EXPECT_EQ(Strings(generator.allFormations[D::EASY]), kAllEasy);
  EXPECT_EQ(Strings(generator.allFormations[D::MEDIUM]), kAllMedium);
  EXPECT_EQ(Strings(generator.allFormations[D::HARD]), kAllHard);
}

TEST_F(WaveCataloguesTest, CentreChanceOneKeepsEveryCandidateWhateverTheSource) {
  // A draw from [0, 1) can only give 0, so the fixture's seeded source keeps all candidates just
  // as a script of zeros would. Other tests use this setting to get full catalogues without a
  // script.
  Config::CENTER_CHANCE = 1;
  WavesGroupDescription generator;
  EXPECT_EQ(generator.allFormations[D::EASY].size(), 16u);
  EXPECT_EQ(generator.allFormations[D::MEDIUM].size(), 18u);
  EXPECT_EQ(generator.allFormations[D::HARD].size(), 13u);
}

TEST_F(WaveCataloguesTest, NonZeroDrawsKeepOnlyTheCentreFormations) {
  Config::CENTER_CHANCE = 10;
  waves_test::ScriptedRandom& random = Script([](int, int, int) { return 7; });
  WavesGroupDescription generator;
  // The value 7 stands for any non-zero draw within [0, 10). Formations off the centre fall away
  // and those with column 3 remain, which shows that the draw does not decide over them.
  EXPECT_EQ(Strings(generator.allFormations[D::EASY]), kCentreEasy);
  EXPECT_EQ(Strings(generator.allFormations[D::MEDIUM]), kCentreMedium);
  EXPECT_EQ(Strings(generator.allFormations[D::HARD]), kCentreHard);
  // One draw in [0, CENTER_CHANCE) per choice of columns: 21 + 35 + 35 choices.
  ASSERT_EQ(random.calls.size(), 91u);
  for (const auto& call : random.calls) EXPECT_EQ(call, std::make_pair(0, 10));
}

TEST_F(WaveCataloguesTest, EachChoiceOfColumnsOwnsOneDrawInLexicographicOrder) {
  // Zero draws at: (0,4), the 4th pair (the rejected (0,2) still draws); (0,1,2), the first triple;
  // (1,4,5,6), the 30th quadruple.
  Config::CENTER_CHANCE = 10;
  // Call indices start at 0 and run on through the three sizes: pairs take 0 to 20, triples 21 to
  // 55 and quadruples 56 to 90. Index 85 is thus quadruple number 30, after the 20 that start with
  // column 0 and as the last of the 10 that start with column 1.
  Script([](int call, int, int) { return call == 3 || call == 21 || call == 21 + 35 + 29 ? 0 : 1; });
  WavesGroupDescription generator;
  EXPECT_EQ(Strings(generator.allFormations[D::EASY]),
            (std::vector<std::string>{Rocks({0, 3}), Rocks({0, 4}), Rocks({2, 3}), Rocks({3, 4}), Rocks({3, 6})}));
  std::vector<std::string> medium = kCentreMedium;
  medium.insert(medium.begin(), Rocks({0, 1, 2}));
  EXPECT_EQ(Strings(generator.allFormations[D::MEDIUM]), medium);
  std::vector<std::string> hard = kCentreHard;
  // Position 4 keeps lexicographic order: (1,4,5,6) belongs after (1,2,3,6) and before (2,3,4,5).
  hard.insert(hard.begin() + 4, Rocks({1, 4, 5, 6}));
  EXPECT_EQ(Strings(generator.allFormations[D::HARD]), hard);
}

TEST_F(WaveCataloguesTest, NoFormationHasALoneFreeColumnBetweenTwoRocks) {
  Config::CENTER_CHANCE = 1;
  WavesGroupDescription generator;
  for (const auto& [difficulty, list] : generator.allFormations) {
    for (const FormationDescription* f : list) EXPECT_EQ(f->ToString().find("101"), std::string::npos) << f->ToString();
  }
  // The five-rock list is not part of allFormations, so it needs its own pass. The inner temporary
  // may die before the loop runs because Strings has already copied the texts.
  for (const std::string& f : Strings(WavesGroupDescription::CreateRockFormations(5)))
    EXPECT_EQ(f.find("101"), std::string::npos) << f;
}

TEST_F(WaveCataloguesTest, TheFiveRockBuilderDrawsNothingAndOtherCountsGiveNone) {
  waves_test::ScriptedRandom& random = Script([](int, int, int) { return 0; });
  // A free gap two columns wide moves from the left edge to the right edge, giving six formations.
  // The last two leave only one edge column free, so they hold six rocks although the argument is
  // 5.
  EXPECT_EQ(Strings(WavesGroupDescription::CreateRockFormations(5)),
            (std::vector<std::string>{"0011111", "1001111", "1100111", "1110011", "1111001", "1111100", "0111111",
                                      "1111110"}));
  EXPECT_TRUE(random.calls.empty());
  EXPECT_TRUE(WavesGroupDescription::CreateRockFormations(1).empty());
  EXPECT_TRUE(WavesGroupDescription::CreateRockFormations(6).empty());
  EXPECT_TRUE(WavesGroupDescription::CreateRockFormations(-3).empty());
}

// ---- Successor tables ----

const FormationDescription* Find(const WavesGroupDescription::FormationList& list, const std::string& cells) {
  for (const FormationDescription* f : list)
    if (f->ToString() == cells) return f;
  return nullptr;
}

// The lookup goes by address, so the key must come from the same generator as the table. A key
// that is not in the table makes at() throw, which fails the test instead of passing for "not
// listed".
bool Lists(const WavesGroupDescription::SuccessorTable& table, const FormationDescription* key,
           const std::string& cells) {
  return Find(table.at(key), cells) != nullptr;
}

TEST_F(WaveCataloguesTest, SuccessorListsFollowTheHoleDistanceRule) {
  Config::CENTER_CHANCE = 1;
  WavesGroupDescription g;
  struct Case {
    const WavesGroupDescription::SuccessorTable* table;
    D from;
    std::string key;
    std::string candidate;
    bool listed;
  };
  // A run of free columns counts as one hole at its leftmost column. A candidate is listed when
  // some hole of the key and some hole of the candidate lie more than one column apart. For
  // (0,1,2,3) the hole is at 4; (0,1,4) is 1100100 with holes at 2 and 5, and 4 - 2 = 2 is enough.
  const Case cases[] = {
      {&g.fromEasyToEasy, D::EASY, Rocks({0, 3}), Rocks({0, 3}), false},  // never its own key
      {&g.fromEasyToEasy, D::EASY, Rocks({0, 3}), Rocks({2, 3}), true},
      {&g.fromHardToMedium, D::HARD, Rocks({0, 1, 2, 3}), Rocks({0, 1, 2}), false},  // holes at 4 and 3
      {&g.fromHardToMedium, D::HARD, Rocks({0, 1, 2, 3}), Rocks({0, 1, 4}), true},
      {&g.fromEasyToMedium, D::EASY, Rocks({0, 1}), Rocks({0, 1, 2}), false},  // holes at 2 and 3
      {&g.fromEasyToMedium, D::EASY, Rocks({0, 1}), Rocks({1, 2, 3}), true},
      {&g.fromMediumToHard, D::MEDIUM, Rocks({4, 5, 6}), Rocks({3, 4, 5, 6}), false},  // 0 and 0
      {&g.fromMediumToHard, D::MEDIUM, Rocks({4, 5, 6}), Rocks({0, 4, 5, 6}), false},  // 0 and 1
      {&g.fromMediumToHard, D::MEDIUM, Rocks({4, 5, 6}), Rocks({1, 4, 5, 6}), true},   // 0 and 2
      {&g.fromHardToHard, D::HARD, Rocks({3, 4, 5, 6}), Rocks({0, 4, 5, 6}), false},
      {&g.fromMediumToEasy, D::MEDIUM, Rocks({0, 1, 2}), Rocks({0, 1}), false},
      {&g.fromHardToEasy, D::HARD, Rocks({3, 4, 5, 6}), Rocks({0, 1}), true},
      {&g.fromHardToEasy, D::HARD, Rocks({3, 4, 5, 6}), Rocks({5, 6}), false},
      {&g.fromEasyToHard, D::EASY, Rocks({5, 6}), Rocks({0, 1, 2, 3}), true},
      {&g.fromEasyToHard, D::EASY, Rocks({5, 6}), Rocks({3, 4, 5, 6}), false},
      {&g.fromMediumToMedium, D::MEDIUM, Rocks({0, 1, 2}), Rocks({0, 1, 2}), false},
  };
  for (const Case& c : cases) {
    const FormationDescription* key = Find(g.allFormations[c.from], c.key);
    // Stops here on a missing key, since the table lookup below could not work with null.
    ASSERT_NE(key, nullptr) << c.key;
    EXPECT_EQ(Lists(*c.table, key, c.candidate), c.listed) << c.key << " -> " << c.candidate;
  }
}

TEST_F(WaveCataloguesTest, EveryTableKeysItsWholeCatalogueAndListsInCatalogueOrder) {
  Config::CENTER_CHANCE = 1;
  WavesGroupDescription g;
  struct Table {
    const WavesGroupDescription::SuccessorTable* table;
    D from;
    D to;
  };
  const Table tables[] = {
      {&g.fromEasyToEasy, D::EASY, D::EASY},         {&g.fromEasyToMedium, D::EASY, D::MEDIUM},
      {&g.fromMediumToMedium, D::MEDIUM, D::MEDIUM}, {&g.fromMediumToHard, D::MEDIUM, D::HARD},
      {&g.fromHardToHard, D::HARD, D::HARD},         {&g.fromHardToEasy, D::HARD, D::EASY},
      {&g.fromMediumToEasy, D::MEDIUM, D::EASY},     {&g.fromHardToMedium, D::HARD, D::MEDIUM},
      {&g.fromEasyToHard, D::EASY, D::HARD},
  };
  for (const Table& t : tables) {
    const auto& keys = g.allFormations[t.from];
    const auto& targets = g.allFormations[t.to];
    // Equal sizes, together with at() succeeding for each catalogue entry, prove that the table
    // has exactly the catalogue's formations as keys.
    EXPECT_EQ(t.table->size(), keys.size());
    for (const FormationDescription* key : keys) {
      const auto& list = t.table->at(key);
      EXPECT_FALSE(list.empty()) << key->ToString();
      auto last = targets.begin();
      for (const FormationDescription* entry : list) {
        // Shared objects of the target catalogue, in its order.
        const auto at = std::find(last, targets.end(), entry);
        ASSERT_NE(at, targets.end()) << key->ToString() << " -> " << entry->ToString();
        last = at + 1;
        EXPECT_FALSE(entry->Equals(*key));
        // One pair of holes far enough apart is sufficient; the other pairs may coincide.
        bool farApart = false;
        for (const auto& a : key->holes())
          for (const auto& b : entry->holes()) farApart = farApart || std::abs(a.Position() - b.Position()) > 1;
        EXPECT_TRUE(farApart) << key->ToString() << " -> " << entry->ToString();
      }
    }
  }
}

}  // namespace
