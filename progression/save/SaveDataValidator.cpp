/*
 * Decides whether a progress record holds only values in range. Check goes through the record in a
 * fixed order and returns the stream key of the first bad value, so a record with two bad values
 * reports just one. Small predicates test one enumeration value each, and two templates apply them
 * to lists and to costume maps.
 */
#include "progression/save/SaveDataValidator.h"

#include <initializer_list>
#include <utility>

#include "engine/serial/Utf8.h"

namespace {

// The enumeration may hold a number read from a stream, so both ends are tested; CHARACTER_COUNT
// itself is refused.
bool IsCharacter(CharacterId id) { return static_cast<std::int32_t>(id) >= 0 && id < CharacterId::CHARACTER_COUNT; }

bool IsCostume(CostumeId id) { return static_cast<std::int32_t>(id) >= 0 && id < CostumeId::COSTUME_COUNT; }

// Unlike the two tests above, the upper bound is included: NONE is an accepted value.
bool IsTutorial(TutorialType type) { return static_cast<std::int32_t>(type) >= 0 && type <= TutorialType::NONE; }

template <typename T, typename Predicate>
bool All(const std::vector<T>& values, Predicate predicate) {
  for (const T& value : values) {
    if (!predicate(value)) return false;
  }
  return true;
}

// Tests the key of each entry as well as its value; an empty map passes.
template <typename V, typename Predicate>
bool AllEntries(const CostumeMap<V>& map, Predicate predicate) {
  for (const auto& [costume, value] : map) {
    if (!IsCostume(costume) || !predicate(value)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> SaveDataValidator::Check(const SaveData& data) {
  if (data.version != SaveData::VERSION_100 && data.version != SaveData::VERSION_101) return "saveVersion";
  // The limit counts bytes, not characters: 256 bytes pass, 257 do not.
  if (data.nvsCommand.size() > kMaxTextBytes || !engine::Utf8::IsValid(data.nvsCommand)) return "nvsCommand";
  // The left side is the key used in the stream, which can differ from the field's name; it is
  // what the caller gets back.
  const std::pair<const char*, std::int32_t> counts[] = {
      {"Coins", data.Coins},
      {"ScoreData", data.scoreData},
      {"highScore", data.highScore},
      {"totalScorePoints", data.totalScorePoints},
      {"GiftPhase", data.giftPhase},
      {"gachaTurns", data.gachaTurns},
      {"deathCount", data.deathCount},
      {"deathCountFirst10", data.deathCountFirst10},
      {"deathConsecutiveCountFirst3", data.consecutiveDeathCountFirst3},
      {"initialRewardTimesNoFacebook", data.initialRewardsCountWithFacebook},
      {"rewardTimesNoFacebook", data.rewardCountNoFacebook},
      {"rewardTimesWithFacebook", data.rewardCountWithFacebook},
  };
  for (const auto& [key, value] : counts) {
    if (value < 0) return key;
  }
  // Phases start at 1, so 0 is refused here although it is fine for the counts above.
  if (data.gachaPhase < 1 || data.gachaPhase > kMaxGachaPhase) return "gachaPhase";
  if (data.fbLoginRewardDate < 0 || data.fbLoginRewardDate > kMaxDateTicks) return "rewardFacebookLoginDate";
  if (!IsCharacter(data.currentCharacter)) return "currentCharacter";
  if (!IsCostume(data.currentCostume)) return "currentCostume";
  // The size is tested first, so a list of more than 1024 entries is refused without being walked.
  if (data.charactersUnlocked.size() > kMaxListLength || !All(data.charactersUnlocked, IsCharacter)) {
    return "unlockedCharacters";
  }
  if (data.costumesUnlocked.size() > kMaxListLength || !All(data.costumesUnlocked, IsCostume)) {
    return "unlockedCostumes";
  }
  if (!AllEntries(data.costumesRepeated, [](std::int32_t count) { return count >= 0; })) return "repeatedCostumes";
  // Either flag is fine, so this checks only the costume keys.
  if (!AllEntries(data.costumesByAchievement, [](bool) { return true; })) return "costumesByAchievement";
  if (data.tutorialsPassed.size() > kMaxListLength || !All(data.tutorialsPassed, IsTutorial)) {
    return "tutorialsPassed";
  }
  if (data.achievementStatus.size() > kMaxListLength) return "achievementListStatus";
  const auto isFriend = [](const SaveData::FriendInfo& entry) {
    return entry.Name.size() <= kMaxTextBytes && entry.Credential.size() <= kMaxTextBytes &&
           engine::Utf8::IsValid(entry.Name) && engine::Utf8::IsValid(entry.Credential);
  };
  if (data.closestFriends.size() > kMaxListLength || !All(data.closestFriends, isFriend)) return "ClosestFriends";
  return std::nullopt;
}
