/*
 * Keeps the progress record in memory and in step with its file and its cloud text. Loading starts
 * from a new record and replaces it only once the file has been read in full. Saving checks the
 * record, turns it into bytes and only then touches the file. The cloud text goes through the same
 * check on the way out, and on the way in replaces the record only when it can be decoded.
 */
#include "progression/save/SaveManager.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/frame/catchUtil.h"
#include "online/cloud/SaveHelper.h"
#include "progression/save/ConsentMarker.h"
#include "progression/save/SaveCloudText.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataValidator.h"
#include "progression/save/SaveDataWriter.h"

namespace {

// This overload reports trouble through the error code and does not throw; a path that cannot be
// examined counts as missing.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// A file of the data folder: a plain name, which cannot lead out of it.
bool IsDataFileName(std::string_view filename, std::string_view caller) {
  if (engine::Paths::IsPlainFileName(filename)) return true;
  engine::Log::Warning("SaveManager@" + std::string(caller) + ": refused file name \"" + std::string(filename) + "\"");
  return false;
}

}  // namespace

void SaveManager::OnCreate() {
  SingleInstance::OnCreate();
  // Set before Load, which builds the path of the save file from it.
  savePath = engine::Paths::dataDir();
  Load();
}

// Until OnCreate has run, savePath is empty and the platform's data folder is used.
std::filesystem::path SaveManager::DataFolder() const { return savePath.empty() ? engine::Paths::dataDir() : savePath; }

std::filesystem::path SaveManager::SaveFilePath() const { return DataFolder() / saveFileName; }

std::string SaveManager::GetSavePath() const { return DataFolder().string() + "/"; }

void SaveManager::LogRecord(std::string_view label) const {
  // The text of the record is built only when the developer log is on.
  if (common::catchUtil::developerLog()) common::catchUtil::log(std::string(label) + data.ToString());
}

void SaveManager::Load() { Load(SaveFilePath()); }

void SaveManager::Load(const std::filesystem::path& filePath) {
  // Done first, so each early return below leaves a usable new record in memory.
  data = SaveData::NewRecord();
  if (!Exists(filePath)) Save(false);
  // Asked again because the save just tried may have failed.
  if (!Exists(filePath)) {
    common::catchUtil::log("Error loading file " + filePath.string());
    return;
  }

  std::string reason = "the file cannot be read";
  std::optional<SaveData> loaded;
  // The size limit is the reader's own, so a file it would refuse as too long is not taken in. If
  // the read fails, reason keeps its first text.
  if (const auto bytes = engine::SafeFile::Read(filePath, SaveDataReader::SaveStreamLimits().maxStreamBytes)) {
    loaded = SaveDataReader::Read(*bytes, &reason);
  }
  if (loaded) {
    data = std::move(*loaded);
    LogRecord("Load Data: ");
    return;
  }

  // The unreadable file may still hold progress worth recovering: it is kept, never written over.
  const auto aside = engine::SafeFile::MoveAside(filePath);
  if (!aside) {
    // From now on Save refuses this path, so the new record cannot replace the old file.
    keptUnreadableFile_ = filePath;
    engine::Log::Error("SaveManager@Load: " + filePath.string() + " cannot be read (" + reason +
                       ") nor moved aside; it stays as it is and the new record is kept in memory");
    return;
  }
  engine::Log::Warning("SaveManager@Load: " + filePath.string() + " cannot be read (" + reason + "); kept as " +
                       aside->string() + ", a new record starts");
  // The old file has been moved away, so its name is free for the new record.
  Save(false);
}

void SaveManager::Save(bool flush) {
  Save(SaveFilePath());
  ++saveTimes;
  // Without a flush, saves 4, 8, 12 and so on go to the cloud. The count is shared by the whole
  // launch and includes the saves Load makes.
  if (flush || saveTimes % 4 == 0) SaveHelper::SaveCloudGame(dataToString());
}

bool SaveManager::Save(const std::filesystem::path& filePath) {
  // Only this one path is blocked; the record can still be saved under another.
  if (!keptUnreadableFile_.empty() && filePath == keptUnreadableFile_) {
    engine::Log::Warning("SaveManager@Save: " + filePath.string() +
                         " is an unreadable save kept as it is; not written");
    return false;
  }
  // A record the reader would refuse would lose all progress at the next start: the last good file stays.
  if (const auto problem = SaveDataValidator::Check(data)) {
    engine::Log::Error("SaveManager@Save: the record holds a bad value (" + *problem + "); " + filePath.string() +
                       " is left as it was");
    return false;
  }
  // The whole stream is made in memory first, so a record that cannot be converted leaves the file
  // alone.
  const auto bytes = SaveDataWriter::Write(data);
  if (!bytes) return false;
  LogRecord("Saved Data: ");
  return engine::SafeFile(fileCalls_).Write(filePath, *bytes);
}

void SaveManager::UpdateFiles(bool flush) {
  if (flush) Save(true);
}

// Being static, it has no savePath or fileCalls_ to use: it goes to the platform's data folder
// with the default file calls.
bool SaveManager::SaveToFile(std::string_view filename, std::string_view text) {
  if (!IsDataFileName(filename, "SaveToFile")) return false;
  if (filename == saveFileName) {
    engine::Log::Warning("SaveManager@SaveToFile: the save file is written by Save only");
    return false;
  }
  const std::vector<std::uint8_t> bytes = ConsentMarker::StreamOf(text);
  // An empty result means the text could not be turned into a stream.
  if (bytes.empty()) {
    engine::Log::Warning("SaveManager@SaveToFile: a text that cannot be stored; " + std::string(filename) +
                         " not written");
    return false;
  }
  return engine::SafeFile().Write(engine::Paths::dataDir() / filename, bytes);
}

bool SaveManager::FileExist(std::string_view filename) {
  // The name is checked first, so a refused name is never looked up on disk.
  return IsDataFileName(filename, "FileExist") && Exists(engine::Paths::dataDir() / filename);
}

std::string SaveManager::dataToString() const {
  std::string failure;
  try {
    // A bad value, a failed conversion and an exception all end in the same place: the reason is
    // reported and the fixed error text returned.
    if (const auto problem = SaveDataValidator::Check(data)) {
      failure = "the record holds a bad value (" + *problem + ")";
    } else if (auto text = SaveCloudText::FromRecord(data)) {
      return std::move(*text);
    } else {
      failure = "the record cannot be written as a stream";
    }
  } catch (const std::exception& ex) {
    failure = ex.what();
  }
  common::catchUtil::catchManager(std::runtime_error(failure), common::exMsg::DEFAULT, "SaveManager/dataToString");
  return std::string(kDataToStringError);
}

bool SaveManager::stringToData(std::string_view dataString) {
  std::optional<SaveData> record;
  try {
    record = SaveCloudText::ToRecord(dataString);
  } catch (const std::exception& ex) {
    // The exception is only logged here; record stays empty and the next test turns that into
    // false.
    engine::Log::Warning(std::string("SaveManager@stringToData: ") + ex.what());
  }
  if (!record) {
    common::catchUtil::log("SaveManager.stringToData: Couldn't deserialize data. Old version of Save data at server?");
    return false;
  }
  // The only write to data, reached with a complete record, which is why a failure changes
  // nothing.
  data = std::move(*record);
  return true;
}

void SaveManager::Reset(bool updateFile) {
  SetMusic(true);
  SetPN(false, false);
  SetSoundEffects(true);
  SetCoins(0);
  // The arguments ask for no file update and force the value, so a lower score can replace a
  // higher one.
  SetHighScore(0, false, true);
  data.scoreData = 0;
  SetDificult(false);
  SetDeathCount(0);
  SetDeathCountFirst10(0);
  SetConsecutiveDeathCountFirst3(0);
  ResetTutorial();
  ResetUnlockedCharacters();
  SetCurrentCostume(CostumeId::MORVO);
  ResetUnlockedCostumes();
  ResetRepeated();
  ResetCostumesByAchievements();
  ResetGachaTurns();
  // The first phase is 1; the validator refuses 0, and a record holding it could not be saved.
  SetGachaPhase(1);
  SetGachaByAd(true);
  ResetGifts();
  SetInitialGamesNoFacebook(0);
  SetCountGamesNoFacebook(0);
  SetCountGamesWithFacebook(0);
  SetFacebookLoginRewardDate(0);
  // One false for each achievement, so the list keeps its full length instead of becoming empty.
  SetAchievementStatus(std::vector<bool>(SaveData::kAchievementCount, false));
  // AchievementsManager::ResetAchievements() belongs here once the achievements manager exists.
  if (updateFile) Save(true);
}
