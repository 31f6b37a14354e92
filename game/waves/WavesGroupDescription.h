#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/waves/FormationDescription.h"

class JsonManager;

// The wave generator. Three catalogues of formations (2, 3 and 4 rocks), nine tables of which
// formation may follow which, the stalk filter, and the schedule of groups of waves: each group an
// easy, a medium and a hard part drawn from the balance rows of the run's band (easy below
// Config::NUM_EASY_WAVES completed waves, medium below Config::NUM_MEDIUM_WAVES, hard above). Drawing a
// group also sets the band's five power-up weights. An exotic phase may empty one part of the next group.
// All draws go through engine::Random.
class WavesGroupDescription {
 public:
  enum class Difficulty { EASY = 0, MEDIUM = 1, HARD = 2 };
  using FormationList = std::vector<const FormationDescription*>;
  // The successors of each formation of one catalogue, keyed by the formation's identity.
  using SuccessorTable = std::unordered_map<const FormationDescription*, FormationList>;
  // Numbers of easy, medium and hard waves; read through to Config so a balance load is seen.
  using GroupRow = std::span<const int, 3>;

  // Builds the catalogues (drawing the non-centre formations) and the successor tables.
  WavesGroupDescription();
  WavesGroupDescription(const WavesGroupDescription&) = delete;
  WavesGroupDescription& operator=(const WavesGroupDescription&) = delete;

  // The current group has handed out its last wave.
  bool Ended() const { return ended_; }
  // Every run start: the first group (Config::EASY_FIRST_GROUP), the first wave next. Weights untouched.
  void CreateInitialGroup();
  // The next wave's formation; never absent.
  const FormationDescription& NextFormation();
  // Empties the part of the given exotic difficulty (EASY 0, MEDIUM 1, HARD 2) in the next group drawn.
  void ReplaceDifficultyWithExotic(int difficulty);
  // The group's counter stands where the part of that exotic difficulty ends.
  bool IsAtCompatibleDifficulty(int difficulty) const;

  // Every formation of the given number of rocks (2 to 5) in column order; none for other counts.
  // For 2 to 4 rocks a formation without a rock in the centre column is kept only on a zero draw in
  // [0, Config::CENTER_CHANCE), one draw per choice of columns.
  static std::vector<FormationDescription> CreateRockFormations(int rocks);

  std::array<GroupRow, 2> easyGroupDescriptions;
  std::array<GroupRow, 3> mediumGroupDescriptions;
  std::array<GroupRow, 3> hardGroupDescriptions;
  std::array<int, 3> currentGroup{};
  // Waves handed out in the current group.
  int currentGroupWave = 0;
  // Sizes of the groups completed in this run.
  int currentTotalWaves = 0;
  bool firstWave = true;
  Difficulty lastDifficulty = Difficulty::EASY;
  // Every run's first wave: a rock in the centre column only.
  const FormationDescription initialFormation;
  // The catalogue formation the next pick is chained to.
  const FormationDescription* lastFormation = nullptr;
  // Source of the per-band power-up probabilities; set by the owner after construction.
  JsonManager* Jeyson = nullptr;

  SuccessorTable fromEasyToEasy;
  SuccessorTable fromEasyToMedium;
  SuccessorTable fromMediumToMedium;
  SuccessorTable fromMediumToHard;
  SuccessorTable fromHardToHard;
  SuccessorTable fromHardToEasy;
  SuccessorTable fromMediumToEasy;
  SuccessorTable fromHardToMedium;
  SuccessorTable fromEasyToHard;
  std::map<Difficulty, FormationList> allFormations;

  // A pending request to empty one part of the next group.
  int exoticDifficulty = 0;
  bool replaceDifficultyWithExotic = false;
  // Group waves at which the medium and the hard part begin; hardPos is also the group's size.
  int mediumPos = 0;
  int hardPos = 0;

 private:
  void InitFormations();
  static std::vector<FormationDescription> GetRockFormations2();
  static std::vector<FormationDescription> GetRockFormations3();
  static std::vector<FormationDescription> GetRockFormations4();
  // Five rocks: two adjacent free columns, then a single free column at either edge. Nothing asks for it.
  static std::vector<FormationDescription> GetRockFormations5();
  void FillFormationsFor(Difficulty from, Difficulty to, SuccessorTable& table);
  void AddCompatibleFormations(const FormationDescription& key, const FormationList& candidates,
                               FormationList& successors) const;
  SuccessorTable& TableFor(Difficulty from, Difficulty to);
  // A successor of lastFormation from the table; lastFormation itself when the table has none.
  const FormationDescription* GetRandomFrom(SuccessorTable& table);
  // Shuffles the list in place and returns its first formation that passes the stalk filter against
  // lastFormation; the first of the shuffled list when none does; null when the list is empty.
  const FormationDescription* PickFormationBasedOnPandaPos(FormationList& successors);
  void CreateRandomGroup();
  void CopyRow(GroupRow row);
  void SetPowerUpWeights(Difficulty band);
  void UpdatePositions();

  std::vector<std::unique_ptr<const FormationDescription>> catalogueStorage_;
  bool ended_ = false;
};
