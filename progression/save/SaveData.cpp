/*
 * Makes the first-launch record, the fresh achievement costume flags and the log dump. NewRecord
 * starts from the class defaults and takes its flags from the same function that initialises that
 * member in the header.
 */
#include "progression/save/SaveData.h"

#include <utility>

namespace {

// The argument type picks the overload. A 64-bit value such as fbLoginRewardDate would be
// ambiguous between the two and needs an overload of its own.
std::string Text(bool value) { return value ? "True" : "False"; }
std::string Text(std::int32_t value) { return std::to_string(value); }

}  // namespace

// The parameters run credential, name, score, the reverse of the member order; two are strings, so
// the compiler cannot notice a swap.
SaveData::FriendInfo::FriendInfo(std::string credential, std::string name, std::int32_t score)
    : Score(score), Name(std::move(name)), Credential(std::move(credential)) {}

CostumeMap<bool> SaveData::FreshCostumesByAchievement() {
  CostumeMap<bool> flags;
  // Set appends, so the flags keep the array's order; comparing two maps depends on that order
  // too.
  for (const CostumeId id : kAchievementCostumes) flags.Set(id, false);
  return flags;
}

SaveData SaveData::NewRecord() {
  SaveData data;
  // A default-made record has an empty list here; a new one has 45 entries, all false.
  data.achievementStatus.assign(kAchievementCount, false);
  data.closestFriends.clear();
  data.tutorialsPassed.clear();
  data.charactersUnlocked = {CharacterId::MORVO};
  data.costumesUnlocked = {CostumeId::MORVO};
  data.costumesRepeated.Clear();
  data.costumesByAchievement = FreshCostumesByAchievement();
  data.gachaTurns = 0;
  data.gachaPhase = 1;
  // The one gacha value that differs from the class default, which is false.
  data.gachaByAd = true;
  return data;
}

std::string SaveData::ToString() const {
  return "highScore: " + Text(highScore) + "\ndeathCount: " + Text(deathCount) +
         "\ndeathCountFirst10: " + Text(deathCountFirst10) +
         "\nconsecutiveDeathCountFirst3: " + Text(consecutiveDeathCountFirst3) + "\nuseMusic: " + Text(useMusic) +
         "\nusePN: " + Text(usePN) + "\nuseSounds: " + Text(useSounds) +
         "\ninitialRewardsCountWithFacebook: " + Text(initialRewardsCountWithFacebook) +
         "\nrewardCountNoFacebook: " + Text(rewardCountNoFacebook) +
         "\nrewardCountWithFacebook: " + Text(rewardCountWithFacebook) + "\nscoualEnable: " + Text(enableSocial) +
         "\nCoins: " + Text(Coins) + "\ngachaTurns: " + Text(gachaTurns) + "\ngachaPhase: " + Text(gachaPhase) +
         "\ngachaByAd: " + Text(gachaByAd) + "\nisHard: " + Text(IsHard) + "\nScoreData: " + Text(scoreData) +
         "\nGiftPhase: " + Text(giftPhase) + "\nPendientGift " + Text(pendientGift);
}
