/*
 * Builds the costume list on the first lookup and answers from it by index, which works because
 * ids are added upward from 0 and so equal their positions.
 */
#include "progression/costumes/CostumesManager.h"

#include <algorithm>
#include <iterator>

#include "progression/save/SaveData.h"

std::vector<Costume> CostumesManager::BuildCatalogue() {
  std::vector<Costume> costumes;
  costumes.reserve(static_cast<std::size_t>(CostumeId::COSTUME_COUNT));
  auto character = CharacterId::MORVO;
  for (int id = 0; id < static_cast<int>(CostumeId::COSTUME_COUNT); ++id) {
    const auto costumeId = static_cast<CostumeId>(id);
    const auto next = static_cast<CharacterId>(static_cast<int>(character) + 1);
    // The character moves on when the id reaches the next one's own look: from DOVU's look up to
    // the id before ZOVOZ's, costumes belong to DOVU. The count test keeps the last character to
    // the end.
    if (next < CharacterId::CHARACTER_COUNT && costumeId == Costume::OwnLookOf(next)) character = next;
    const bool byAchievement =
        std::ranges::find(SaveData::kAchievementCostumes, costumeId) != std::end(SaveData::kAchievementCostumes);
    costumes.push_back(Costume{costumeId, character, byAchievement ? 0 : 1});
  }
  return costumes;
}

const Costume* CostumesManager::GetCostume(CostumeId id) {
  static const std::vector<Costume> catalogue = BuildCatalogue();
  const int index = static_cast<int>(id);
  if (index < 0 || index >= static_cast<int>(catalogue.size())) return nullptr;
  return &catalogue[static_cast<std::size_t>(index)];
}
