/*
 * Decides which formation each wave gets. The constructor builds a catalogue of formations per
 * difficulty and, for each ordered pair of difficulties, a table of the formations that may follow
 * one another. A run starts with CreateInitialGroup; after that NextFormation walks through a
 * group, a row of three counts for its easy, medium and hard waves, and draws a new group when the
 * old one is used up. Each pick is looked up under lastFormation, so waves form a chain and the
 * state left by one call shapes the next.
 */
#include "game/waves/WavesGroupDescription.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/Config.h"
#include "game/config/JsonManager.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/catchUtil.h"

namespace {

using Difficulty = WavesGroupDescription::Difficulty;

constexpr int kDifficultyCount = 3;

// TableFor and the weight arrays rely on the difficulties being numbered 0 to 2 in the order easy,
// medium, hard. It is constexpr so that it can serve as a case label.
constexpr int Index(Difficulty difficulty) { return static_cast<int>(difficulty); }

// A row's count as a part size; a negative balance value counts as an empty part.
int PartSize(int value) {
  if (value >= 0) return value;
  engine::Log::Warning("WavesGroupDescription: negative part size " + std::to_string(value) + " read as 0");
  return 0;
}

}  // namespace

// The opening formation has a single rock in the middle of seven columns. The catalogues start at
// two rocks, so it is never a key in the successor tables.
WavesGroupDescription::WavesGroupDescription()
    : easyGroupDescriptions{GroupRow(Config::EASY_GROUP_1), GroupRow(Config::EASY_GROUP_2)},
      mediumGroupDescriptions{GroupRow(Config::MEDIUM_GROUP_1), GroupRow(Config::MEDIUM_GROUP_2),
                              GroupRow(Config::MEDIUM_GROUP_3)},
      hardGroupDescriptions{GroupRow(Config::HARD_GROUP_1), GroupRow(Config::HARD_GROUP_2),
                            GroupRow(Config::HARD_GROUP_3)},
      initialFormation(std::vector<bool>{false, false, false, true, false, false, false}) {
  InitFormations();
}

// ---- Catalogues and successor tables ----

void WavesGroupDescription::InitFormations() {
  // Difficulty is the number of rock columns in the wave.
  const std::pair<Difficulty, int> catalogues[] = {
      {Difficulty::EASY, 2}, {Difficulty::MEDIUM, 3}, {Difficulty::HARD, 4}};
  for (const auto& [difficulty, rocks] : catalogues) {
    FormationList& list = allFormations[difficulty];
    for (FormationDescription& formation : CreateRockFormations(rocks)) {
      // Each formation gets its own allocation, so its address stays the same while the storage
      // vector grows. The lists and tables identify formations by that address.
      catalogueStorage_.push_back(std::make_unique<const FormationDescription>(std::move(formation)));
      list.push_back(catalogueStorage_.back().get());
    }
  }
  // The tables can be filled only after all three catalogues exist, as each one pairs two of them.
  FillFormationsFor(Difficulty::EASY, Difficulty::EASY, fromEasyToEasy);
  FillFormationsFor(Difficulty::EASY, Difficulty::MEDIUM, fromEasyToMedium);
  FillFormationsFor(Difficulty::MEDIUM, Difficulty::MEDIUM, fromMediumToMedium);
  FillFormationsFor(Difficulty::MEDIUM, Difficulty::HARD, fromMediumToHard);
  FillFormationsFor(Difficulty::HARD, Difficulty::HARD, fromHardToHard);
  FillFormationsFor(Difficulty::HARD, Difficulty::EASY, fromHardToEasy);
  FillFormationsFor(Difficulty::EASY, Difficulty::HARD, fromEasyToHard);
  FillFormationsFor(Difficulty::MEDIUM, Difficulty::EASY, fromMediumToEasy);
  FillFormationsFor(Difficulty::HARD, Difficulty::MEDIUM, fromHardToMedium);
}

std::vector<FormationDescription> WavesGroupDescription::CreateRockFormations(int rocks) {
  switch (rocks) {
    case 2:
      return GetRockFormations2();
    case 3:
      return GetRockFormations3();
    case 4:
      return GetRockFormations4();
    case 5:
      return GetRockFormations5();
    default:
      return {};
  }
}

namespace {

// Every increasing choice of `rocks` columns in lexicographic order, one draw each before any test;
// kept without a lone free column between two rocks, and with a rock in the centre or a zero draw.
std::vector<FormationDescription> ChooseRockColumns(int rocks) {
  constexpr int kCentre = 3;
  constexpr int kUnused = -2;
  std::vector<FormationDescription> kept;
  // Holds at most four columns, so rocks must not be greater than 4.
  std::array<int, 4> chosen{};
  for (int i = 0; i < rocks; ++i) chosen[static_cast<size_t>(i)] = i;
  const int last = rocks - 1;
  while (true) {
    const bool drawnIn = engine::Random::Range(0, Config::CENTER_CHANCE) == 0;
    bool loneGap = false;
    bool centre = false;
    for (int i = 0; i < rocks; ++i) {
      // A difference of 2 means exactly one free column between neighbours: 1 and 3 leave only
      // column 2, while 1 and 4 leave two columns and pass.
      if (i > 0 && chosen[static_cast<size_t>(i)] - chosen[static_cast<size_t>(i - 1)] == 2) loneGap = true;
      if (chosen[static_cast<size_t>(i)] == kCentre) centre = true;
    }
    if (!loneGap && (centre || drawnIn)) {
      // Column arguments beyond the rock count are filled with kUnused.
      kept.emplace_back(chosen[0], chosen[1], rocks > 2 ? chosen[2] : kUnused, rocks > 3 ? chosen[3] : kUnused);
    }
    // Next choice: raise the rightmost column that still has room, the ones after it follow on.
    int i = last;
    while (i >= 0 && chosen[static_cast<size_t>(i)] == FormationDescription::kColumns - rocks + i) --i;
    if (i < 0) break;
    // With three rocks in seven columns, 0 1 6 has its last rock at the limit 7 - 3 + 2 = 6, so
    // the middle one rises to 2 and the last follows at 3, giving 0 2 3. After 4 5 6 no column has
    // room and the search ends.
    ++chosen[static_cast<size_t>(i)];
    for (int j = i + 1; j < rocks; ++j) chosen[static_cast<size_t>(j)] = chosen[static_cast<size_t>(j - 1)] + 1;
  }
  return kept;
}

}  // namespace

std::vector<FormationDescription> WavesGroupDescription::GetRockFormations2() { return ChooseRockColumns(2); }
std::vector<FormationDescription> WavesGroupDescription::GetRockFormations3() { return ChooseRockColumns(3); }
std::vector<FormationDescription> WavesGroupDescription::GetRockFormations4() { return ChooseRockColumns(4); }

// Goes through each pair of neighbouring columns, then the first and the last column with -1 as
// partner. For seven columns that makes 6 + 2 = 8 formations.
std::vector<FormationDescription> WavesGroupDescription::GetRockFormations5() {
  std::vector<FormationDescription> formations;
  for (int hole = 0; hole + 1 < FormationDescription::kColumns; ++hole) formations.emplace_back(true, hole, hole + 1);
  formations.emplace_back(true, 0, -1);
  formations.emplace_back(true, FormationDescription::kColumns - 1, -1);
  return formations;
}

void WavesGroupDescription::FillFormationsFor(Difficulty from, Difficulty to, SuccessorTable& table) {
  const FormationList& candidates = allFormations[to];
  for (const FormationDescription* key : allFormations[from]) {
    // table[key] creates the entry even if no candidate fits, so a list can be empty and the pick
    // has to cope with that.
    AddCompatibleFormations(*key, candidates, table[key]);
  }
}

void WavesGroupDescription::AddCompatibleFormations(const FormationDescription& key, const FormationList& candidates,
                                                    FormationList& successors) const {
  for (const FormationDescription* candidate : candidates) {
    // A formation never lists itself. The test is made from the earlier wave to the later one,
    // which is why each direction between two difficulties has its own table.
    if (!candidate->Equals(key) && key.IsCompatibleWith(*candidate)) successors.push_back(candidate);
  }
}

WavesGroupDescription::SuccessorTable& WavesGroupDescription::TableFor(Difficulty from, Difficulty to) {
  // The row is the difficulty played last and the column the one coming next, both in the order of
  // Index.
  SuccessorTable* const tables[kDifficultyCount][kDifficultyCount] = {
      {&fromEasyToEasy, &fromEasyToMedium, &fromEasyToHard},
      {&fromMediumToEasy, &fromMediumToMedium, &fromMediumToHard},
      {&fromHardToEasy, &fromHardToMedium, &fromHardToHard},
  };
  return *tables[Index(from)][Index(to)];
}

// ---- Picking ----

const FormationDescription* WavesGroupDescription::GetRandomFrom(SuccessorTable& table) {
  // Without a last formation the lookup finds nothing, since null is never a key.
  // PickFormationBasedOnPandaPos therefore runs only when lastFormation is set, and it relies on
  // that.
  const auto found = table.find(lastFormation);
  const FormationDescription* picked = found == table.end() ? nullptr : PickFormationBasedOnPandaPos(found->second);
  if (picked) return picked;
  engine::Log::Warning("WavesGroupDescription: no successor listed for " +
                       (lastFormation ? lastFormation->ToString() : std::string("no formation")) +
                       "; the wave repeats");
  return lastFormation;
}

// Shuffles the stored list itself, which changes its order for later picks but not its content,
// then takes the first candidate that passes the easy test. If none does, the first of the
// shuffled list is used, so null comes back only for an empty list.
const FormationDescription* WavesGroupDescription::PickFormationBasedOnPandaPos(FormationList& successors) {
  if (successors.empty()) return nullptr;
  ExtensionMethods::Shuffle(successors);
  for (const FormationDescription* candidate : successors) {
    if (lastFormation->IsEasyCompatibleWith(*candidate)) return candidate;
  }
  // Only both edge flags at once can get here.
  common::catchUtil::logError("PickFormationBasedOnPandaPos couldn't find easyCompatible Formation");
  return successors.front();
}

// ---- Groups ----

void WavesGroupDescription::UpdatePositions() {
  // Both are running totals: a group of 2, 3 and 1 gives mediumPos 5 and hardPos 6, so waves 0 and
  // 1 are easy, 2 to 4 medium and 5 hard. hardPos is also the length of the group.
  mediumPos = currentGroup[0] + currentGroup[1];
  hardPos = mediumPos + currentGroup[2];
}

void WavesGroupDescription::CopyRow(GroupRow row) {
  for (size_t i = 0; i < currentGroup.size(); ++i) currentGroup[i] = PartSize(row[i]);
}

// Clears what a previous run left behind, including an exotic request not yet used. lastFormation
// may stay, because the first wave replaces it.
void WavesGroupDescription::CreateInitialGroup() {
  ended_ = false;
  replaceDifficultyWithExotic = false;
  currentGroupWave = 0;
  currentTotalWaves = 0;
  CopyRow(GroupRow(Config::EASY_FIRST_GROUP));
  firstWave = true;
  UpdatePositions();
}

void WavesGroupDescription::SetPowerUpWeights(Difficulty band) {
  // Jeyson is only tested for presence; the values come from static members of JsonManager.
  if (!Jeyson) {
    engine::Log::Warning("WavesGroupDescription: no balance manager; the power-up weights stay");
    return;
  }
  using J = JsonManager;
  const int i = Index(band);
  const int invincibility[] = {J::PowerUpInvencibilityProbabilityEasy, J::PowerUpInvencibilityProbabilityMedium,
                               J::PowerUpInvencibilityProbabilityHard};
  const int miniature[] = {J::PowerupMiniatureProbabilityEasy, J::PowerupMiniatureProbabilityMedium,
                           J::PowerupMiniatureProbabilityHard};
  const int rocket[] = {J::PowerupRocketProbabilityEasy, J::PowerupRocketProbabilityMedium,
                        J::PowerupRocketProbabilityHard};
  const int clear[] = {J::PowerupClear90ProbabilityEasy, J::PowerupClear90ProbabilityMedium,
                       J::PowerupClear90ProbabilityHard};
  const int coin[] = {J::PowerUpCoinProbabilityEasy, J::PowerUpCoinProbabilityMedium, J::PowerUpCoinProbabilityHard};
  // These are shared settings, so the weights hold until the next group changes them.
  Config::POWER_UP_INVINCIBILITY_1_WEIGHT = invincibility[i];
  Config::POWER_UP_MINIATURE_WEIGHT = miniature[i];
  Config::POWER_UP_ROCKET_WEIGHT = rocket[i];
  Config::POWER_UP_CLEAR_90_WEIGHT = clear[i];
  Config::POWER_UP_COIN_WEIGHT = coin[i];
}

// The number of waves played before this group selects the band: easy rows first, then medium,
// then hard. A random row of that band becomes the group.
void WavesGroupDescription::CreateRandomGroup() {
  currentGroupWave = 0;
  ended_ = false;
  const int t = currentTotalWaves;
  std::span<const GroupRow> rows;
  Difficulty band = Difficulty::EASY;
  if (t < Config::NUM_EASY_WAVES) {
    rows = easyGroupDescriptions;
  } else if (t < Config::NUM_MEDIUM_WAVES) {
    rows = mediumGroupDescriptions;
    band = Difficulty::MEDIUM;
  } else if (t > Config::NUM_MEDIUM_WAVES) {
    rows = hardGroupDescriptions;
    band = Difficulty::HARD;
  }
  // Exactly at the medium limit the current row and weights stay.
  if (!rows.empty()) {
    CopyRow(rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))]);
    SetPowerUpWeights(band);
  }
  // The request is used up by one group. With 2, 3 and 1 and exotic difficulty 1, the group
  // becomes 2, 0 and 1. This has to follow CopyRow, which would overwrite the zero, and precede
  // UpdatePositions, which counts it.
  if (replaceDifficultyWithExotic) {
    replaceDifficultyWithExotic = false;
    currentGroup[static_cast<size_t>(exoticDifficulty)] = 0;
  }
  UpdatePositions();
  if (hardPos == 0) {
    // A group without waves would never end; play one easy wave instead.
    engine::Log::Warning("WavesGroupDescription: group without waves; one easy wave instead");
    currentGroup = {1, 0, 0};
    UpdatePositions();
  }
}

const FormationDescription& WavesGroupDescription::NextFormation() {
  if (currentGroupWave >= hardPos) {
    // The finished group is added to the total first, because CreateRandomGroup chooses its band
    // by that total and sets currentGroupWave to 0.
    currentTotalWaves += currentGroupWave;
    CreateRandomGroup();
  }

  if (firstWave) {
    currentGroupWave += 1;
    firstWave = false;
    // The wave shown is the opening formation, but the chain starts from a random easy one, as the
    // opening formation has no successors listed.
    const FormationList& easy = allFormations[Difficulty::EASY];
    if (!easy.empty())
      lastFormation = easy[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(easy.size())))];
    lastDifficulty = Difficulty::EASY;
    return initialFormation;
  }

  // The part this wave belongs to and the wave at which that part begins. Inside a part the pick
  // chains within its difficulty; a part's first wave chains from the difficulty played last, and
  // repeats the last formation when that is the same one.
  const int w = currentGroupWave;
  Difficulty part = Difficulty::EASY;
  int partStart = 0;
  // currentGroupWave counts from 0, and an empty part is skipped because its start and end
  // coincide: in a group of 2, 0 and 1, wave 2 is not below mediumPos 2 and is hard at once.
  if (w < currentGroup[0]) {
    part = Difficulty::EASY;
    partStart = 0;
  } else if (w < mediumPos) {
    part = Difficulty::MEDIUM;
    partStart = currentGroup[0];
  } else {
    part = Difficulty::HARD;
    partStart = mediumPos;
  }
  // In a group of 2, 3 and 1, wave 2 is the first medium one and is picked from the easy-to-medium
  // table. If a group ends on an easy wave and the next begins with one, that wave keeps the last
  // formation.
  if (w != partStart || lastDifficulty != part) lastFormation = GetRandomFrom(TableFor(lastDifficulty, part));
  lastDifficulty = part;

  currentGroupWave += 1;
  // Set together with the last wave of the group, so Ended() is already true before the next group
  // is drawn.
  if (currentGroupWave == hardPos) ended_ = true;
  // lastFormation can still be null here if the easy catalogue was empty at the first wave.
  return lastFormation ? *lastFormation : initialFormation;
}

// ---- Exotic hand-off ----

void WavesGroupDescription::ReplaceDifficultyWithExotic(int difficulty) {
  if (difficulty < 0 || difficulty >= kDifficultyCount) {
    engine::Log::Warning("WavesGroupDescription: no part of exotic difficulty " + std::to_string(difficulty));
    return;
  }
  replaceDifficultyWithExotic = true;
  exoticDifficulty = difficulty;
}

// currentGroupWave is the number of waves already handed out, so equality means that the given
// part has just ended. In a group of 2, 0 and 1, medium matches after the second easy wave, before
// the hard one.
bool WavesGroupDescription::IsAtCompatibleDifficulty(int difficulty) const {
  switch (difficulty) {
    case Index(Difficulty::EASY):
      return currentGroupWave == currentGroup[0];
    case Index(Difficulty::MEDIUM):
      return currentGroupWave == mediumPos;
    case Index(Difficulty::HARD):
      return currentGroupWave == hardPos;
    default:
      return false;
  }
}
