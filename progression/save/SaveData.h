#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progression/costumes/CharacterId.h"
#include "progression/costumes/CostumeId.h"
#include "progression/save/CostumeMap.h"
#include "progression/tutorial/TutorialType.h"

// All progress that survives a restart: `SaveManager::SaveData`. A default-made record holds the class
// defaults; `NewRecord()` makes the record of a first launch.
struct SaveData {
  enum SAVE_VERSION : std::int32_t {
    VERSION_100 = 0,  // old record: its achievement list is migrated
    VERSION_101 = 1,
  };

  static constexpr std::size_t kAchievementCount = 45;
  // The costumes won by achievements, each with a pending-announcement flag.
  static constexpr CostumeId kAchievementCostumes[] = {
      CostumeId::BANANA, CostumeId::LUCHADOR, CostumeId::SAMURAI, CostumeId::PIG,   CostumeId::NINJA2,
      CostumeId::QUEEN,  CostumeId::ALICE,    CostumeId::PLUMBER, CostumeId::RAMBO, CostumeId::MECHA};

  // A friend's score (a plain value).
  struct FriendInfo {
    std::int32_t Score = 0;
    std::string Name;
    std::string Credential;

    FriendInfo() = default;
    FriendInfo(std::string credential, std::string name, std::int32_t score);
    bool operator==(const FriendInfo&) const = default;
  };

  std::int32_t version = VERSION_101;
  bool saveCouldChecked = false;
  std::string nvsCommand = "none";
  std::int32_t Coins = 0;
  std::int32_t scoreData = 0;
  std::int32_t highScore = 0;
  bool IsHard = false;
  std::int32_t totalScorePoints = 0;
  bool pendientGift = false;
  std::int32_t giftPhase = 0;
  CharacterId currentCharacter = CharacterId::MORVO;
  std::vector<CharacterId> charactersUnlocked;
  CostumeId currentCostume = CostumeId::MORVO;
  std::vector<CostumeId> costumesUnlocked;
  CostumeMap<std::int32_t> costumesRepeated;
  CostumeMap<bool> costumesByAchievement = FreshCostumesByAchievement();
  std::int32_t gachaTurns = 0;
  std::int32_t gachaPhase = 1;  // PHASE
  bool gachaByAd = false;
  std::vector<TutorialType> tutorialsPassed;
  std::int32_t deathCount = 0;
  std::int32_t deathCountFirst10 = 0;
  std::int32_t consecutiveDeathCountFirst3 = 0;
  bool useMusic = true;
  bool usePN = false;
  bool useSounds = true;
  std::int32_t initialRewardsCountWithFacebook = 0;
  std::int32_t rewardCountNoFacebook = 0;
  std::int32_t rewardCountWithFacebook = 0;
  std::int64_t fbLoginRewardDate = 0;  // date-time ticks, 100 ns since year 1
  std::vector<bool> achievementStatus;
  std::vector<FriendInfo> closestFriends;
  bool enableSocial = true;

  // The record of a first launch.
  static SaveData NewRecord();
  // The ten pending-costume flags, all false, in their fixed order.
  static CostumeMap<bool> FreshCostumesByAchievement();

  // The multi-line dump of 19 fields used in the "Saved Data: " and "Load Data: " log texts.
  std::string ToString() const;

  bool operator==(const SaveData&) const = default;
};
