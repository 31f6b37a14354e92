// The save store's characters and costumes.
#include <algorithm>

#include "engine/core/Log.h"
#include "progression/costumes/CostumesManager.h"
#include "progression/save/SaveManager.h"
#include "progression/save/SaveValueCheck.h"

namespace {

// The catalogue's costume of a known id; nullptr (and a log line) otherwise.
const Costume* CatalogueCostume(CostumeId id, std::string_view setter) {
  // This check logs its own refusal, so a failing id writes one line, and the catalogue is asked
  // only for ids in range.
  if (!SaveValueCheck::IsKnownCostume(id, setter)) return nullptr;
  const Costume* costume = CostumesManager::GetCostume(id);
  if (costume == nullptr) {
    engine::Log::Warning("SaveManager@" + std::string(setter) + ": costume " + std::to_string(static_cast<int>(id)) +
                         " is not in the catalogue; ignored");
  }
  return costume;
}

}  // namespace

void SaveManager::SetCurrentCharacter(CharacterId id) {
  if (SaveValueCheck::IsKnownCharacter(id, "SetCurrentCharacter")) data.currentCharacter = id;
}

bool SaveManager::IsCharacterUnlocked(CharacterId id) const {
  return std::ranges::find(data.charactersUnlocked, id) != data.charactersUnlocked.end();
}

void SaveManager::UnlockCharacter(CharacterId id) {
  if (!SaveValueCheck::IsKnownCharacter(id, "UnlockCharacter")) return;
  // A character already unlocked isn't added again, which keeps the list free of duplicates, but
  // the save is still requested.
  if (!IsCharacterUnlocked(id)) data.charactersUnlocked.push_back(id);
  Save(false);
}

void SaveManager::SetCurrentCostume(CostumeId id) {
  const Costume* costume = CatalogueCostume(id, "SetCurrentCostume");
  if (costume == nullptr) return;
  // The character follows from the costume's catalogue entry. Both fields are set before the save,
  // so the stored pair matches; a refused id leaves both unchanged.
  data.currentCharacter = costume->CharacterId;
  data.currentCostume = id;
  Save(true);
}

bool SaveManager::IsCostumeUnlocked(CostumeId id) const {
  return std::ranges::find(data.costumesUnlocked, id) != data.costumesUnlocked.end();
}

void SaveManager::UnlockCostume(CostumeId id) {
  const Costume* costume = CatalogueCostume(id, "UnlockCostume");
  if (costume == nullptr) return;
  // The character, the achievement flag and the list entry are handled on the first unlock only.
  // Once the id is in the list, a further unlock just raises its repeat count.
  if (!IsCostumeUnlocked(id)) {
    if (costume->isCharacter()) UnlockCharacter(costume->CharacterId);
    if (costume->isAchievement()) SetCostumeByAchievement(id, true);
    data.costumesUnlocked.push_back(id);
  }
  // Runs on the first unlock as well, so with no earlier entry the count is 1 after one unlock and
  // 2 after the second.
  AddRepeated(id);
  Save(true);
}

void SaveManager::SetCostumeByAchievement(CostumeId id, bool unlock) {
  if (!SaveValueCheck::IsKnownCostume(id, "SetCostumeByAchievement")) return;
  // Clearing the flag stores false instead of removing the entry; GetCostumeByAchievement reads a
  // false entry and a missing one alike.
  data.costumesByAchievement.Set(id, unlock);
  Save(false);
}

bool SaveManager::GetCostumeByAchievement(CostumeId id) const {
  const bool* pending = data.costumesByAchievement.Find(id);
  return pending != nullptr && *pending;
}

void SaveManager::AddRepeated(CostumeId id) {
  if (!SaveValueCheck::IsKnownCostume(id, "AddRepeated")) return;
  const std::int32_t* count = data.costumesRepeated.Find(id);
  data.costumesRepeated.Set(id, count == nullptr ? 1 : SaveValueCheck::AddToCount(*count, 1, "AddRepeated"));
  Save(true);
}

// Differs from CountRepeated only for a costume with no entry: this returns 0, the other 1.
std::int32_t SaveManager::RepeatedCount(CostumeId id) const {
  const std::int32_t* count = data.costumesRepeated.Find(id);
  return count == nullptr ? 0 : *count;
}

std::int32_t SaveManager::CountRepeated(CostumeId id) const {
  const std::int32_t* count = data.costumesRepeated.Find(id);
  return count == nullptr ? 1 : *count;
}

std::vector<const Costume*> SaveManager::GetCostumesUnlocked() const {
  std::vector<const Costume*> costumes;
  for (const CostumeId id : data.costumesUnlocked) {
    // Ids without a catalogue entry are skipped, so the result holds no null pointers but can be
    // shorter than the unlocked list.
    if (const Costume* costume = CostumesManager::GetCostume(id)) costumes.push_back(costume);
  }
  return costumes;
}

void SaveManager::ResetUnlockedCostumes() {
  // Only the unlocked list is emptied; characters, achievement flags and repeat counts stay.
  // Clearing first makes the next call treat MORVO as newly unlocked, and its repeat count still
  // goes up by one.
  data.costumesUnlocked.clear();
  UnlockCostume(CostumeId::MORVO);
  if (CostumesManager::Instance != nullptr) CostumesManager::Instance->CurrentCostume = CostumeId::MORVO;
}
