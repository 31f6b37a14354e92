#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/SafeFile.h"
#include "game/frame/SingleInstance.h"
#include "progression/costumes/Costume.h"
#include "progression/save/SaveData.h"

// The save store: owns the progress record and its file "SaveData.bin" in the data folder, and loads it when
// the component is created. Setters that matter save at once, the others change the record in memory. Every
// save replaces the file safely (temporary file, flush, rename); the cloud copy goes out on a flushing save and
// on every 4th save of the launch. A file that cannot be read is moved aside and a new record starts; a cloud
// text that is not a good record changes nothing.
class SaveManager : public SingleInstance<SaveManager> {
 public:
  using SaveData = ::SaveData;
  using FriendInfo = SaveData::FriendInfo;

  static constexpr std::string_view saveFileName = "SaveData.bin";
  // What dataToString answers when the record cannot be put into a stream; never uploaded.
  static constexpr std::string_view kDataToStringError = "SaveManager.dataToString Error";

  // Saves made in this launch, whoever asked for them.
  static inline std::int32_t saveTimes = 0;

  // The data folder, remembered when the component is created.
  std::filesystem::path savePath;
  SaveData data = SaveData::NewRecord();

  // Publishes Instance, remembers the data folder and loads the record.
  void OnCreate() override;

  // File, load and save.
  void Load();
  void Load(const std::filesystem::path& filePath);
  void Save(bool flush);
  // Replaces that file by the record; false (and a log line) when it was not written.
  bool Save(const std::filesystem::path& filePath);
  void Save(const char* filePath) = delete;  // a file name would turn into a flush flag
  std::string GetSavePath() const;
  void UpdateFiles(bool flush);
  // Writes `text` as a one-object stream to a file of the data folder; false for a name that would leave it.
  static bool SaveToFile(std::string_view filename, std::string_view text);
  static bool FileExist(std::string_view filename);
  bool HasEnoughDiskSpace() const { return true; }
  // The system calls the file writes make (tests inject failures).
  void SetFileCalls(engine::FileCalls calls) { fileCalls_ = std::move(calls); }

  // Cloud text: the record's stream as Base64.
  std::string dataToString() const;
  // Replaces the record by the one in the text; false (and nothing changes) when it is not a good record.
  bool stringToData(std::string_view dataString);

  // Coins, scores and difficulty.
  std::int32_t GetCoins() const { return data.Coins; }
  void SetCoins(std::int32_t totalCoins);
  std::int32_t GetHighScore() const { return data.highScore; }
  void SetHighScore(std::int32_t highScore, bool updateFile, bool force);
  std::int32_t GetTotalScorePoints() const { return data.totalScorePoints; }
  void SetTotalScorePoints(std::int32_t value);
  void AddScoreData(std::int32_t info);
  std::int32_t GetScoreData() const { return data.scoreData; }
  bool GetDificult() const { return data.IsHard; }
  void SetDificult(bool isHard) { data.IsHard = isHard; }

  // Characters and costumes.
  CharacterId GetCurrentCharacter() const { return data.currentCharacter; }
  void SetCurrentCharacter(CharacterId id);
  bool IsCharacterUnlocked(CharacterId id) const;
  void UnlockCharacter(CharacterId id);
  void ResetUnlockedCharacters() { data.charactersUnlocked.clear(); }
  CostumeId GetCurrentCostume() const { return data.currentCostume; }
  void SetCurrentCostume(CostumeId id);
  bool IsCostumeUnlocked(CostumeId id) const;
  void UnlockCostume(CostumeId id);
  void SetCostumeByAchievement(CostumeId id, bool unlock);
  bool GetCostumeByAchievement(CostumeId id) const;
  const CostumeMap<bool>& GetCostumesByAchievement() const { return data.costumesByAchievement; }
  void ResetCostumesByAchievements() { data.costumesByAchievement = SaveData::FreshCostumesByAchievement(); }
  void AddRepeated(CostumeId id);
  std::int32_t RepeatedCount(CostumeId id) const;
  std::int32_t CountRepeated(CostumeId id) const;
  void ResetRepeated() { data.costumesRepeated.Clear(); }
  std::vector<const Costume*> GetCostumesUnlocked() const;
  void ResetUnlockedCostumes();

  // The fortune-cookie draw.
  std::int32_t GetSavedPhase() const { return data.gachaPhase; }
  void UpdateCurrentPhase(std::int32_t phase);
  bool SetGachaPhase(std::int32_t phase);
  std::int32_t GetGachaTurns() const { return data.gachaTurns; }
  void AddGachaTurn();
  void ResetGachaTurns() { data.gachaTurns = 0; }
  bool GetGachaByAd() const { return data.gachaByAd; }
  void SetGachaByAd(bool active);

  // Timed gifts; the date and the wait live in the preferences "giftDateNew" and "ms".
  std::int32_t GetGiftPhase() const { return data.giftPhase; }
  void SetGiftPhase(std::int32_t phase);
  void ResetGifts() { data.giftPhase = 0; }
  void SetGiftDate(std::string_view date, int ms);
  std::string GetGiftDate() const;
  int GetGiftMs() const;
  bool GetPendientGift() const { return data.pendientGift; }
  void SetPendientGift(bool pendient) { data.pendientGift = pendient; }

  // Tutorials and death counters.
  bool IsTutorialPassed(TutorialType type) const;
  void PassedTutorial(TutorialType type);
  void ResetTutorial() { data.tutorialsPassed.clear(); }
  std::int32_t GetDeathCount() const { return data.deathCount; }
  void SetDeathCount(std::int32_t count);
  std::int32_t GetDeathCountFirst10() const { return data.deathCountFirst10; }
  void SetDeathCountFirst10(std::int32_t count);
  std::int32_t GetConsecutiveDeathCountFirst3() const { return data.consecutiveDeathCountFirst3; }
  void SetConsecutiveDeathCountFirst3(std::int32_t count);

  // Switches.
  bool GetMusic() const { return data.useMusic; }
  void SetMusic(bool useMusic) { data.useMusic = useMusic; }
  bool GetSoundEffects() const { return data.useSounds; }
  void SetSoundEffects(bool useSounds) { data.useSounds = useSounds; }
  bool GetPN() const { return data.usePN; }
  void TogglePN() { data.usePN = !data.usePN; }
  void SetPN(bool usePN, bool sendToprofile);

  // Achievements, versions and online state.
  std::vector<bool> GetAchievementStatus() const { return data.achievementStatus; }
  void SetAchievementStatus(const std::vector<bool>& list);
  std::int32_t GetSaveVersion() const { return data.version; }
  void SetSaveVersion(std::int32_t version);
  bool getSaveCouldChecked() const { return data.saveCouldChecked; }
  void setSaveCouldChecked(bool value) { data.saveCouldChecked = value; }
  const std::string& GetNvsCommand() const { return data.nvsCommand; }
  void SetNvsCommand(std::string_view text);

  // Social counters and the friend list.
  bool GetSocialEnable() const { return data.enableSocial; }
  void SetSocialEnable(bool flag);
  // Date-time ticks: 100 ns since the year 1.
  std::int64_t GetFacebookLoginRewardDate() const { return data.fbLoginRewardDate; }
  void SetFacebookLoginRewardDate(std::int64_t ticks);
  std::int32_t GetInitialGamesNoFacebook() const { return data.initialRewardsCountWithFacebook; }
  void SetInitialGamesNoFacebook(std::int32_t value);
  std::int32_t GetCountGamesNoFacebook() const { return data.rewardCountNoFacebook; }
  void SetCountGamesNoFacebook(std::int32_t value);
  std::int32_t GetCountGamesWithFacebook() const { return data.rewardCountWithFacebook; }
  void SetCountGamesWithFacebook(std::int32_t value);
  void SaveClosestFriendScores(const std::vector<FriendInfo>& friendScores);
  void LoadClosestFriendScores(const std::vector<FriendInfo>& /*list*/) const {}

  // Back to the values of a new record; saves (file and cloud) when updateFile is true.
  void Reset(bool updateFile);

 private:
  std::filesystem::path DataFolder() const;
  std::filesystem::path SaveFilePath() const;
  void LogRecord(std::string_view label) const;

  engine::FileCalls fileCalls_ = engine::FileCalls::System();
  // A save file that could be neither read nor moved aside: kept as it is, never written over.
  std::filesystem::path keptUnreadableFile_;
};
