// The save store's accessors of coins, scores, the draw, gifts, tutorials, counters and switches.
#include <algorithm>
#include <string>

#include "engine/platform/Preferences.h"
#include "game/frame/catchUtil.h"
#include "progression/save/SaveManager.h"
#include "progression/save/SaveValueCheck.h"

namespace {

constexpr std::string_view kGiftDateKey = "giftDateNew";
constexpr std::string_view kGiftMsKey = "ms";

// An empty text counts as blank too, since all_of is true on an empty range. The range from '\t'
// to '\r' takes in tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// Replaces the total rather than adding to it. A negative total is stored as 0, and the save
// follows at once.
void SaveManager::SetCoins(std::int32_t totalCoins) {
  data.Coins = SaveValueCheck::Count(totalCoins, "SetCoins");
  Save(true);
}

void SaveManager::SetHighScore(std::int32_t highScore, bool updateFile, bool force) {
  // Without force only a strictly higher score gets through: with 500 stored, 500 returns here and
  // nothing is saved even if updateFile is set, while 501 is kept. With force the record can also
  // go down.
  if (!force && highScore <= data.highScore) return;
  data.highScore = SaveValueCheck::Count(highScore, "SetHighScore");
  if (updateFile) Save(true);
}

// Changes the record in memory only; the caller has to save. The same holds for the other setters
// here that don't call Save.
void SaveManager::SetTotalScorePoints(std::int32_t value) {
  data.totalScorePoints = SaveValueCheck::Count(value, "SetTotalScorePoints");
}

// The argument is an amount added to the stored value, not a new value; the sum stops at 0 and at
// the largest int32.
void SaveManager::AddScoreData(std::int32_t info) {
  data.scoreData = SaveValueCheck::AddToCount(data.scoreData, info, "AddScoreData");
}

void SaveManager::UpdateCurrentPhase(std::int32_t phase) {
  if (!SaveValueCheck::IsGachaPhase(phase, "UpdateCurrentPhase")) return;
  data.gachaPhase = phase;
  Save(true);
}

// Makes the same check as UpdateCurrentPhase, but tells the caller whether the phase was taken and
// leaves saving to it.
bool SaveManager::SetGachaPhase(std::int32_t phase) {
  if (!SaveValueCheck::IsGachaPhase(phase, "SetGachaPhase")) return false;
  data.gachaPhase = phase;
  return true;
}

void SaveManager::AddGachaTurn() {
  data.gachaTurns = SaveValueCheck::AddToCount(data.gachaTurns, 1, "AddGachaTurn");
  Save(true);
}

void SaveManager::SetGachaByAd(bool active) {
  data.gachaByAd = active;
  Save(true);
}

void SaveManager::SetGiftPhase(std::int32_t phase) {
  // Zero resets the phase; any other value is an amount to add. With 2 stored, passing 3 gives 5,
  // and passing -4 gives 0 because the sum is held there.
  data.giftPhase = phase == 0 ? 0 : SaveValueCheck::AddToCount(data.giftPhase, phase, "SetGiftPhase");
}

// The date and its milliseconds go to the preferences under two keys, not into the save record, so
// Save plays no part in keeping them. Write both together, as they are read back separately.
void SaveManager::SetGiftDate(std::string_view date, int ms) {
  engine::Preferences::SetString(kGiftDateKey, date);
  engine::Preferences::SetInt(kGiftMsKey, ms);
}

std::string SaveManager::GetGiftDate() const {
  std::string date = engine::Preferences::GetString(kGiftDateKey);
  // A blank date is handed out as "0", so callers never receive an empty string.
  return IsBlank(date) ? "0" : date;
}

int SaveManager::GetGiftMs() const { return engine::Preferences::GetInt(kGiftMsKey, 0); }

bool SaveManager::IsTutorialPassed(TutorialType type) const {
  return std::ranges::find(data.tutorialsPassed, type) != data.tutorialsPassed.end();
}

void SaveManager::PassedTutorial(TutorialType type) {
  // The range check comes first, so an unknown type is logged and never stored. The search then
  // keeps a tutorial passed twice from being listed twice.
  if (SaveValueCheck::IsKnownTutorial(type, "PassedTutorial") && !IsTutorialPassed(type)) {
    data.tutorialsPassed.push_back(type);
  }
}

void SaveManager::SetDeathCount(std::int32_t count) { data.deathCount = SaveValueCheck::Count(count, "SetDeathCount"); }

void SaveManager::SetDeathCountFirst10(std::int32_t count) {
  data.deathCountFirst10 = SaveValueCheck::Count(count, "SetDeathCountFirst10");
}

void SaveManager::SetConsecutiveDeathCountFirst3(std::int32_t count) {
  data.consecutiveDeathCountFirst3 = SaveValueCheck::Count(count, "SetConsecutiveDeathCountFirst3");
}

void SaveManager::SetPN(bool usePN, bool /*sendToprofile*/) { data.usePN = usePN; }

// Replaces the whole list; one that is too long is refused and the stored list stays as it was.
void SaveManager::SetAchievementStatus(const std::vector<bool>& list) {
  if (SaveValueCheck::IsListLength(list.size(), "SetAchievementStatus")) data.achievementStatus = list;
}

void SaveManager::SetSaveVersion(std::int32_t version) {
  if (SaveValueCheck::IsSaveVersion(version, "SetSaveVersion")) data.version = version;
}

void SaveManager::SetNvsCommand(std::string_view text) {
  if (SaveValueCheck::IsStorableText(text, "SetNvsCommand")) data.nvsCommand = text;
}

void SaveManager::SetSocialEnable(bool flag) {
  common::catchUtil::log(std::string("COPPA SetEnableSocial 000 ") + (flag ? "True" : "False"));
  data.enableSocial = flag;
}

void SaveManager::SetFacebookLoginRewardDate(std::int64_t ticks) {
  if (SaveValueCheck::IsDateTicks(ticks, "SetFacebookLoginRewardDate")) data.fbLoginRewardDate = ticks;
}

void SaveManager::SetInitialGamesNoFacebook(std::int32_t value) {
  data.initialRewardsCountWithFacebook = SaveValueCheck::Count(value, "SetInitialGamesNoFacebook");
}

void SaveManager::SetCountGamesNoFacebook(std::int32_t value) {
  data.rewardCountNoFacebook = SaveValueCheck::Count(value, "SetCountGamesNoFacebook");
}

void SaveManager::SetCountGamesWithFacebook(std::int32_t value) {
  data.rewardCountWithFacebook = SaveValueCheck::Count(value, "SetCountGamesWithFacebook");
}

void SaveManager::SaveClosestFriendScores(const std::vector<FriendInfo>& friendScores) {
  if (!SaveValueCheck::IsListLength(friendScores.size(), "SaveClosestFriendScores")) return;
  // The list is taken whole or not at all: a single name or credential that can't be stored leaves
  // the previous friends in place. The test stops at the first bad text, so one refusal is logged.
  // An empty list passes and clears the stored one.
  const bool storable = std::ranges::all_of(friendScores, [](const FriendInfo& entry) {
    return SaveValueCheck::IsStorableText(entry.Name, "SaveClosestFriendScores") &&
           SaveValueCheck::IsStorableText(entry.Credential, "SaveClosestFriendScores");
  });
  if (storable) data.closestFriends = friendScores;
}
