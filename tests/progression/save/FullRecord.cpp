/*
 * Builds one fixed record for the save tests by starting from NewRecord and overwriting its
 * fields, so a reader or writer that drops a value shows up in a comparison.
 */
#include "tests/progression/save/FullRecord.h"

#include <string>

SaveData FullRecord() {
  SaveData data = SaveData::NewRecord();
  data.saveCouldChecked = true;
  data.nvsCommand = "maintenance_notice";
  data.Coins = 123456;
  data.scoreData = 21;
  data.highScore = 987;
  data.IsHard = true;
  data.totalScorePoints = 55;
  data.pendientGift = true;
  data.giftPhase = 7;
  data.currentCharacter = CharacterId::RIDIVAZI;
  data.charactersUnlocked = {CharacterId::MORVO,  CharacterId::ZOVOZ,    CharacterId::DOVU,
                             CharacterId::DEDEDU, CharacterId::RIDIVAZI, CharacterId::MECHA};
  data.currentCostume = CostumeId::BATMAN;
  // A new record already owns one costume, so without the clear the list would hold 67 entries.
  data.costumesUnlocked.clear();
  // 7 and 66 share no factor, so the 66 steps visit each id from 0 to 65 once: 0, 7, ..., 63, 4,
  // 11.
  for (int i = 0; i < 66; ++i) data.costumesUnlocked.push_back(static_cast<CostumeId>(i * 7 % 66));
  for (int i = 0; i < 66; ++i) {
    const int costume = i * 5 % 66;
    // Keys go in as 0, 5, 10, ..., and counts run from 1 to 4; costume 5 gets 1 + 5 % 4 = 2.
    data.costumesRepeated.Set(static_cast<CostumeId>(costume), 1 + costume % 4);
  }
  bool pending = true;
  for (const CostumeId id : SaveData::kAchievementCostumes) {
    data.costumesByAchievement.Set(id, pending);
    pending = !pending;
  }
  data.gachaTurns = 314;
  data.gachaPhase = 10;
  data.gachaByAd = false;
  for (const int type : {8, 9, 6, 7, 10, 0, 1, 2, 3, 4, 5})
    data.tutorialsPassed.push_back(static_cast<TutorialType>(type));
  data.deathCount = 4000;
  data.deathCountFirst10 = 77;
  data.consecutiveDeathCountFirst3 = 2;
  data.useMusic = false;
  data.usePN = true;
  data.useSounds = false;
  data.initialRewardsCountWithFacebook = 3;
  data.rewardCountNoFacebook = 4;
  data.rewardCountWithFacebook = 5;
  data.fbLoginRewardDate = 637500000000000000;
  for (std::size_t i = 0; i < data.achievementStatus.size(); ++i) data.achievementStatus[i] = i % 3 == 0;
  // Scores fall from 1000 to 297.
  for (int i = 0; i < 20; ++i) {
    data.closestFriends.emplace_back("facebook:1000" + std::to_string(i),
                                     "Friend " + std::to_string(i) + " \xC3\xB1\xF0\x9F\x90\xBC", 1000 - i * 37);
  }
  data.enableSocial = false;
  return data;
}
