// When the save store writes the file and uploads the cloud copy.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

#include "online/cloud/SaveHelper.h"
#include "progression/costumes/CostumesManager.h"
#include "progression/save/SaveCloudText.h"
#include "tests/progression/save/SaveStoreFixture.h"

namespace {

using SaveManagerPolicyTest = SaveStoreTest;

class SaveManagerRestartTest : public SaveStoreTest {
 protected:
  // A launch that finds a good file, so that the launch's saves are the test's own.
  SaveManager& Relaunch() {
    // The first launch finds no file and saves a new record, which would count as save 1. The
    // second one loads that record and starts with all counters at 0.
    Launch();
    return Launch();
  }
};

// Saves 1 to 3 stay local, save 4 uploads, and saves 5 to 8 bring exactly one more upload, at save
// 8. The uploaded text has to be the store's current record, not that of an earlier save.
TEST_F(SaveManagerRestartTest, EveryFourthSaveUploads) {
  SaveManager& store = Relaunch();
  ASSERT_EQ(SaveManager::saveTimes, 0);

  for (int save = 1; save <= 3; ++save) store.Save(false);
  EXPECT_EQ(SaveHelper::uploadCount, 0);

  store.Save(false);
  EXPECT_EQ(SaveHelper::uploadCount, 1);
  EXPECT_EQ(SaveHelper::lastUploadedText, store.dataToString());

  for (int save = 5; save <= 8; ++save) store.Save(false);
  EXPECT_EQ(SaveHelper::uploadCount, 2);
}

// A flushing save is number 1 of the launch and does not restart the count. The three plain saves
// after it are numbers 2, 3 and 4, so the last one uploads by the every-fourth rule and the total
// becomes 2.
TEST_F(SaveManagerRestartTest, AFlushingSaveUploadsAtOnceAndCounts) {
  SaveManager& store = Relaunch();
  store.data.Coins = 77;

  store.Save(true);
  EXPECT_EQ(SaveHelper::uploadCount, 1);
  // Parsing the text back and comparing whole records checks the cloud format in both directions,
  // including the 77 coins set above.
  EXPECT_EQ(SaveCloudText::ToRecord(SaveHelper::lastUploadedText), store.data);

  store.Save(false);
  store.Save(false);
  store.Save(false);  // the 4th save of the launch
  EXPECT_EQ(SaveHelper::uploadCount, 2);
}

// Without the flag the call writes nothing at all. With it, one save is made and uploaded at once,
// although it is only the first of the launch.
TEST_F(SaveManagerRestartTest, UpdateFilesFlushesOnlyWhenAsked) {
  SaveManager& store = Relaunch();
  store.UpdateFiles(false);
  EXPECT_EQ(SaveManager::saveTimes, 0);
  store.UpdateFiles(true);
  EXPECT_EQ(SaveManager::saveTimes, 1);
  EXPECT_EQ(SaveHelper::uploadCount, 1);
}

// A first unlock: what it owns afterwards, and how often it saves and uploads.
struct FirstUnlock {
  CostumeId costume;
  // Empty when the unlock brings no new character.
  std::optional<CharacterId> ownsCharacter;
  // The expected answer of GetCostumeByAchievement() right after the unlock.
  bool pendingAnnouncement;
  // Counted from a relaunch, so the saves and uploads below belong to the unlock alone.
  int saves;
  int uploads;
};
void PrintTo(const FirstUnlock& unlock, std::ostream* out) { *out << "costume " << static_cast<int>(unlock.costume); }

class SaveManagerFirstUnlockTest : public SaveManagerRestartTest, public testing::WithParamInterface<FirstUnlock> {};

// A new costume is appended, so it must be the last in the list, with a count of 1. A new record
// owns one character, hence a size of 1 or, when the unlock adds one, 2. The final comparison with
// the disk shows that no change was made after the last save.
TEST_P(SaveManagerFirstUnlockTest, OwnsTheCostumeAndSaves) {
  const FirstUnlock& unlock = GetParam();
  SaveManager& store = Relaunch();

  store.UnlockCostume(unlock.costume);

  EXPECT_TRUE(store.IsCostumeUnlocked(unlock.costume));
  EXPECT_EQ(store.data.costumesUnlocked.back(), unlock.costume);
  EXPECT_EQ(store.RepeatedCount(unlock.costume), 1);
  EXPECT_EQ(store.GetCostumeByAchievement(unlock.costume), unlock.pendingAnnouncement);
  if (unlock.ownsCharacter) {
    EXPECT_TRUE(store.IsCharacterUnlocked(*unlock.ownsCharacter));
  }
  EXPECT_EQ(store.data.charactersUnlocked.size(), unlock.ownsCharacter ? 2u : 1u);
  EXPECT_EQ(SaveManager::saveTimes, unlock.saves);
  EXPECT_EQ(SaveHelper::uploadCount, unlock.uploads);
  EXPECT_EQ(RecordOnDisk(), store.data);
}

// Each unlock costs two saves, plus one for a pending announcement and one for a new character:
// PIRATE 2, BANANA 2 + 1 = 3, DOVU 2 + 1 = 3, MECHA 2 + 1 + 1 = 4. PIRATE uploads on both of its
// saves, before any fourth save is reached, so both flush. MECHA does reach a fourth save, and the
// total must still be 2.
INSTANTIATE_TEST_SUITE_P(Costumes, SaveManagerFirstUnlockTest,
                         testing::Values(FirstUnlock{CostumeId::PIRATE, std::nullopt, false, 2, 2},
                                         FirstUnlock{CostumeId::BANANA, std::nullopt, true, 3, 2},
                                         FirstUnlock{CostumeId::DOVU, CharacterId::DOVU, false, 3, 2},
                                         FirstUnlock{CostumeId::MECHA, CharacterId::MECHA, true, 4, 2}));

// A repeated unlock raises the count from 1 to 2 but must not list the costume twice. Saves are
// measured as a difference, because the first unlock has already made some.
TEST_F(SaveManagerRestartTest, UnlockingAnOwnedCostumeRaisesItsCount) {
  SaveManager& store = Relaunch();
  store.UnlockCostume(CostumeId::WITCH);
  const int savesBefore = SaveManager::saveTimes;

  store.UnlockCostume(CostumeId::WITCH);

  EXPECT_EQ(store.RepeatedCount(CostumeId::WITCH), 2);
  EXPECT_EQ(store.data.costumesUnlocked, (std::vector<CostumeId>{CostumeId::MORVO, CostumeId::WITCH}));
  EXPECT_EQ(SaveManager::saveTimes - savesBefore, 2);
  EXPECT_EQ(RecordOnDisk(), store.data);
}

// The characters are listed in the order of their unlocks, after MORVO, which a new record already
// owns.
TEST_F(SaveManagerPolicyTest, UnlockingACharactersOwnLookOwnsTheCharacter) {
  SaveManager& store = Launch();
  for (const CostumeId look : {CostumeId::DOVU, CostumeId::ZOVOZ, CostumeId::DEDEDU, CostumeId::RIDIVAZI}) {
    store.UnlockCostume(look);
  }
  store.UnlockCostume(CostumeId::KARATE);  // a costume of an owned character adds no character
  EXPECT_EQ(store.data.charactersUnlocked,
            (std::vector<CharacterId>{CharacterId::MORVO, CharacterId::DOVU, CharacterId::ZOVOZ, CharacterId::DEDEDU,
                                      CharacterId::RIDIVAZI}));
}

// The catalogue the unlocks rely on: the own looks open the groups, the ten achievement costumes.
TEST(CostumeCatalogueTest, OwnLooksAndAchievementCostumes) {
  std::vector<int> ownLooks;
  std::vector<CostumeId> achievements;
  for (int id = 0; id < 66; ++id) {
    const Costume* costume = CostumesManager::GetCostume(static_cast<CostumeId>(id));
    // Stops the test on a missing entry, because the pointer is dereferenced in the next lines.
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(static_cast<int>(costume->CostumeId), id);
    if (costume->isCharacter()) ownLooks.push_back(id);
    if (costume->isAchievement()) achievements.push_back(costume->CostumeId);
  }
  EXPECT_EQ(ownLooks, (std::vector<int>{0, 20, 33, 42, 52, 65}));
  // The ids were collected in rising order, so this also requires kAchievementCostumes to be
  // sorted and free of duplicates.
  EXPECT_EQ(achievements, std::vector<CostumeId>(std::begin(SaveData::kAchievementCostumes),
                                                 std::end(SaveData::kAchievementCostumes)));
  EXPECT_EQ(CostumesManager::GetCostume(CostumeId::ALICE)->CharacterId, CharacterId::ZOVOZ);
  EXPECT_EQ(CostumesManager::GetCostume(CostumeId::RAMBO)->CharacterId, CharacterId::RIDIVAZI);
  // Ids just outside the catalogue, at either end, must give null and not a neighbouring entry.
  EXPECT_EQ(CostumesManager::GetCostume(CostumeId::COSTUME_COUNT), nullptr);
  EXPECT_EQ(CostumesManager::GetCostume(static_cast<CostumeId>(-1)), nullptr);
}

}  // namespace
