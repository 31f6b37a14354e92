// The save store's accessors: what they change and what they save.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "online/cloud/SaveHelper.h"
#include "progression/costumes/CostumesManager.h"
#include "tests/progression/save/FullRecord.h"
#include "tests/progression/save/SaveStoreFixture.h"

namespace {

using SaveManagerAccessorsTest = SaveStoreTest;

// One offer made to a store whose high score is 60, both in memory and on disk. stored is the
// score expected in memory afterwards, and saves tells whether the file must be written.
struct HighScoreCase {
  std::int32_t offered;
  bool updateFile;
  bool force;
  std::int32_t stored;
  bool saves;
};
// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct.
void PrintTo(const HighScoreCase& score, std::ostream* out) {
  *out << score.offered << (score.updateFile ? " update" : "") << (score.force ? " force" : "");
}

// SaveStoreTest is a plain fixture, so the parameter interface is added here.
class SaveManagerHighScoreTest : public SaveStoreTest, public testing::WithParamInterface<HighScoreCase> {};

TEST_P(SaveManagerHighScoreTest, StoresAHigherOrForcedScore) {
  const HighScoreCase& score = GetParam();
  SaveManager& store = Launch();
  store.data.highScore = 60;
  store.Save(false);
  // saveTimes is a running total. Taking it after the setup's own save leaves only what
  // SetHighScore adds.
  const int saves = SaveManager::saveTimes;

  store.SetHighScore(score.offered, score.updateFile, score.force);

  EXPECT_EQ(store.GetHighScore(), score.stored);
  EXPECT_EQ(SaveManager::saveTimes - saves, score.saves ? 1 : 0);
  // When nothing is saved, the disk must still hold 60 even if memory has moved on, as with 70
  // offered without an update.
  EXPECT_EQ(RecordOnDisk()->highScore, score.saves ? score.stored : 60);
}

INSTANTIATE_TEST_SUITE_P(Scores, SaveManagerHighScoreTest,
                         testing::Values(HighScoreCase{50, true, false, 60, false},  // lower
                                         HighScoreCase{60, true, false, 60, false},  // equal
                                         HighScoreCase{70, true, false, 70, true},
                                         HighScoreCase{70, false, false, 70, false},  // memory only
                                         HighScoreCase{40, true, true, 40, true}));

TEST_F(SaveManagerAccessorsTest, GiftPhaseZeroesOrAdds) {
  SaveManager& store = Launch();
  // Any nonzero argument here is added to the phase and 0 resets it: 1 + 1 gives 2, adding 3 gives
  // 5.
  store.SetGiftPhase(1);
  store.SetGiftPhase(1);
  EXPECT_EQ(store.GetGiftPhase(), 2);
  store.SetGiftPhase(3);
  EXPECT_EQ(store.GetGiftPhase(), 5);
  store.SetGiftPhase(0);
  EXPECT_EQ(store.GetGiftPhase(), 0);
  // The setters change memory only, so a caller that wants the phase kept has to save.
  EXPECT_EQ(SaveManager::saveTimes, 1) << "only the first launch's save";
}

TEST_F(SaveManagerAccessorsTest, GiftDateAndWaitLiveInThePreferences) {
  SaveManager& store = Launch();
  EXPECT_EQ(store.GetGiftDate(), "0");
  EXPECT_EQ(store.GetGiftMs(), 0);
  store.SetGiftDate(" \t", 5);
  EXPECT_EQ(store.GetGiftDate(), "0") << "a blank date reads as 0";

  store.SetGiftDate("638000000000000000", 180000);
  // What is read next must come back from the stored preferences.
  engine::Preferences::Reload();

  EXPECT_EQ(store.GetGiftDate(), "638000000000000000");
  EXPECT_EQ(store.GetGiftMs(), 180000);
  EXPECT_EQ(store.data, SaveData::NewRecord()) << "not part of the record";
}

TEST_F(SaveManagerAccessorsTest, PendingAnnouncementsAreKeptForTheAchievementCostumesOnly) {
  SaveManager& store = Launch();
  // Neither an ordinary costume nor an id that doesn't exist has an entry, and both simply read as
  // false.
  for (const CostumeId id : {CostumeId::PIRATE, CostumeId::MORVO, static_cast<CostumeId>(70)}) {
    EXPECT_FALSE(store.GetCostumeByAchievement(id)) << static_cast<int>(id);
  }
  store.SetCostumeByAchievement(CostumeId::QUEEN, true);
  EXPECT_TRUE(store.GetCostumeByAchievement(CostumeId::QUEEN));
  // Still ten: asking about other costumes must not insert them, and setting QUEEN reuses its
  // entry.
  EXPECT_EQ(store.GetCostumesByAchievement().size(), 10u);
  EXPECT_TRUE(RecordOnDisk()->costumesByAchievement.Find(CostumeId::QUEEN));
}

TEST_F(SaveManagerAccessorsTest, TogglePNTwiceLeavesTheSwitch) {
  SaveManager& store = Launch();
  // The switch is off in a new record.
  store.TogglePN();
  EXPECT_TRUE(store.GetPN());
  store.TogglePN();
  EXPECT_FALSE(store.GetPN());
}

TEST_F(SaveManagerAccessorsTest, WearingACostumeWearsItsCharacter) {
  SaveManager& store = Launch();
  store.SetCurrentCostume(CostumeId::ALICE);
  EXPECT_EQ(store.GetCurrentCostume(), CostumeId::ALICE);
  EXPECT_EQ(store.GetCurrentCharacter(), CharacterId::ZOVOZ);
  // Costume and character change together but cause a single upload.
  EXPECT_EQ(SaveHelper::uploadCount, 1);
  EXPECT_EQ(RecordOnDisk(), store.data);
}

TEST_F(SaveManagerAccessorsTest, CostumeCountsAndOwnedCostumes) {
  SaveManager& store = Launch();
  EXPECT_EQ(store.RepeatedCount(CostumeId::CHEF), 0);
  // The two counters differ for a costume that was never unlocked: RepeatedCount gives 0 and
  // CountRepeated gives 1. After two unlocks both give 2.
  EXPECT_EQ(store.CountRepeated(CostumeId::CHEF), 1);
  store.UnlockCostume(CostumeId::CHEF);
  store.UnlockCostume(CostumeId::CHEF);
  EXPECT_EQ(store.RepeatedCount(CostumeId::CHEF), 2);
  EXPECT_EQ(store.CountRepeated(CostumeId::CHEF), 2);

  std::vector<CostumeId> owned;
  for (const Costume* costume : store.GetCostumesUnlocked()) owned.push_back(costume->CostumeId);
  // The second unlock raises the count without listing the costume again. MORVO comes first
  // because a new record owns it.
  EXPECT_EQ(owned, (std::vector<CostumeId>{CostumeId::MORVO, CostumeId::CHEF}));
}

// Values the reader would refuse never reach the record, so the next start still loads it.
TEST_F(SaveManagerAccessorsTest, BadValuesAreRefusedAndTheRecordStaysLoadable) {
  SaveManager& store = Launch();
  const SaveData before = store.data;

  // Every value in this block is outside what the reader accepts, and each call must leave the
  // record untouched instead of storing a nearby legal value. Ids above and below the range are
  // both tried.
  store.UnlockCostume(static_cast<CostumeId>(70));
  store.SetCurrentCostume(static_cast<CostumeId>(-1));
  store.SetCostumeByAchievement(static_cast<CostumeId>(66), true);
  store.AddRepeated(static_cast<CostumeId>(100));
  store.UnlockCharacter(static_cast<CharacterId>(6));
  store.SetCurrentCharacter(static_cast<CharacterId>(-3));
  store.PassedTutorial(static_cast<TutorialType>(12));
  store.UpdateCurrentPhase(0);
  EXPECT_FALSE(store.SetGachaPhase(11));
  store.SetSaveVersion(7);
  // FF and FE can't occur in UTF-8, so a record holding them could not be written.
  store.SetNvsCommand("\xff\xfe");
  store.SetFacebookLoginRewardDate(-1);
  EXPECT_EQ(store.data, before);

  // Negative amounts end at 0. That is also where a new record starts, so the comparison with
  // before still holds after the save.
  store.SetCoins(-5);
  store.AddScoreData(-10);
  store.SetDeathCount(-1);
  EXPECT_EQ(store.GetCoins(), 0);
  EXPECT_EQ(store.GetScoreData(), 0);
  EXPECT_EQ(store.GetDeathCount(), 0);

  store.Save(false);
  // Launching again loads the file just written, which proves that the saved record passes the
  // reader.
  EXPECT_EQ(Launch().data, before);
}

TEST_F(SaveManagerAccessorsTest, CountsStopAtTheLargestInt32) {
  SaveManager& store = Launch();
  store.AddScoreData(2147483647);
  // The sum would overflow an Int32, so it has to stop at the maximum instead of wrapping to a
  // negative score, which the reader would refuse.
  store.AddScoreData(1);
  EXPECT_EQ(store.GetScoreData(), 2147483647);
}

TEST_F(SaveManagerAccessorsTest, ResetRestoresTheProgressOfANewRecord) {
  SaveManager& store = Launch();
  auto& catalogue = world().CreateObject("CostumesManager").AddComponent<CostumesManager>();
  // Reset must also correct the costume held by the live catalogue, not just the one in the
  // record.
  catalogue.CurrentCostume = CostumeId::RAMBO;
  store.data = FullRecord();
  // Reset leaves the version status, the cloud question, the carried score and the social state alone.
  SaveData expected = SaveData::NewRecord();
  // expected is put together before Reset runs, because it copies the surviving values from the
  // full record. The member pointers are grouped by type, since one braced list can hold only one
  // pointer type; the text and the friends are copied separately.
  for (auto field : {&SaveData::version, &SaveData::totalScorePoints}) expected.*field = store.data.*field;
  for (auto field : {&SaveData::saveCouldChecked, &SaveData::pendientGift, &SaveData::enableSocial}) {
    expected.*field = store.data.*field;
  }
  expected.nvsCommand = store.data.nvsCommand;
  expected.closestFriends = store.data.closestFriends;

  store.Reset(true);

  EXPECT_EQ(store.data, expected);
  EXPECT_EQ(RecordOnDisk(), expected);
  EXPECT_EQ(catalogue.CurrentCostume, CostumeId::MORVO);
  // The upload must carry the record as it is after the reset, so it can't be made before the
  // fields change.
  EXPECT_EQ(SaveHelper::lastUploadedText, store.dataToString());
}

}  // namespace
