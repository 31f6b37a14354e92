/*
 * Pins down the starting values of a record, its text dump and the type names accepted when a
 * stream is read. Default construction and NewRecord are compared side by side, because they give
 * different records. The dump is matched character by character, and the binder is given names
 * from various libraries to show which part of a name counts.
 */
#include <gtest/gtest.h>

#include "progression/save/SaveData.h"
#include "progression/save/SaveManager.h"
#include "progression/save/VersionDeserializationBinder.h"

namespace {

TEST(SaveData, ANewRecordDiffersFromTheClassDefaultsWhereItShould) {
  const SaveManager::SaveData defaults;
  const SaveManager::SaveData fresh = SaveManager::SaveData::NewRecord();
  EXPECT_EQ(defaults.version, SaveData::VERSION_101);
  EXPECT_EQ(defaults.nvsCommand, "none");
  EXPECT_EQ(defaults.gachaPhase, 1);
  EXPECT_FALSE(defaults.gachaByAd);
  EXPECT_TRUE(defaults.charactersUnlocked.empty());
  // The ten announcement entries exist even in a default record; NewRecord keeps them, all false.
  EXPECT_EQ(defaults.costumesByAchievement.size(), 10u);

  EXPECT_TRUE(fresh.gachaByAd);
  EXPECT_EQ(fresh.charactersUnlocked, std::vector<CharacterId>{CharacterId::MORVO});
  EXPECT_EQ(fresh.costumesUnlocked, std::vector<CostumeId>{CostumeId::MORVO});
  EXPECT_EQ(fresh.achievementStatus, std::vector<bool>(45, false));
  EXPECT_TRUE(fresh.costumesRepeated.empty());
  std::vector<CostumeId> pending;
  // Collects the keys in the map's own order, so the comparison below checks order as well as
  // content.
  for (const auto& [id, flag] : fresh.costumesByAchievement) {
    pending.push_back(id);
    EXPECT_FALSE(flag);
  }
  const std::vector<int> expected{16, 17, 18, 19, 31, 32, 41, 51, 64, 65};
  // Has to be an ASSERT, because the loop indexes pending by the size of expected.
  ASSERT_EQ(pending.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(static_cast<int>(pending[i]), expected[i]);
}

TEST(SaveData, TheDumpNamesItsNineteenFields) {
  SaveData data = SaveData::NewRecord();
  // Values unlike the defaults make it visible that the dump reads the record. enableSocial
  // appears as scoualEnable.
  data.highScore = 12;
  data.Coins = 34;
  data.enableSocial = false;
  // Spelling, True and False, the missing colon after PendientGift and the missing final line
  // break all belong to the expected text.
  EXPECT_EQ(data.ToString(),
            "highScore: 12\ndeathCount: 0\ndeathCountFirst10: 0\nconsecutiveDeathCountFirst3: 0\nuseMusic: True\n"
            "usePN: False\nuseSounds: True\ninitialRewardsCountWithFacebook: 0\nrewardCountNoFacebook: 0\n"
            "rewardCountWithFacebook: 0\nscoualEnable: False\nCoins: 34\ngachaTurns: 0\ngachaPhase: 1\n"
            "gachaByAd: True\nisHard: False\nScoreData: 0\nGiftPhase: 0\nPendientGift False");
}

TEST(VersionDeserializationBinder, BindsGameTypesWhateverTheirLibrary) {
  using GameType = VersionDeserializationBinder::GameType;
  const VersionDeserializationBinder binder;
  // The library may be any text that isn't empty; the type name alone decides.
  EXPECT_EQ(binder.BindToType("MorvoZunkaroo", "SaveManager+SaveData"), GameType::SaveData);
  EXPECT_EQ(binder.BindToType("Old, Version=9.9.9.9, Culture=neutral, PublicKeyToken=null", "CostumeId"),
            GameType::CostumeId);
  EXPECT_EQ(binder.BindToType("X", "SaveManager+SaveData+FriendInfo"), GameType::FriendInfo);
  EXPECT_EQ(binder.BindToType("X", "TutorialManager+TutorialType"), GameType::TutorialType);
  EXPECT_EQ(binder.BindToType("X", "CharacterId"), GameType::CharacterId);
  EXPECT_FALSE(binder.BindToType("", "CostumeId").has_value());
  EXPECT_FALSE(binder.BindToType("X", "").has_value());
  EXPECT_FALSE(binder.BindToType("mscorlib", "System.Int32").has_value());
  // Names match exactly, including case, and a nested type needs its outer class:
  // TutorialManager+TutorialType binds, TutorialType doesn't.
  EXPECT_FALSE(binder.BindToType("X", "costumeid").has_value());
  EXPECT_FALSE(binder.BindToType("X", "TutorialType").has_value());
}

}  // namespace
