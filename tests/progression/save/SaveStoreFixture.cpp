/*
 * Gives every save-store test an empty data folder, a captured log and launches it can repeat.
 * SetUp points the engine at the folder, and each Launch replaces the world and creates a store
 * there, so files carry over between launches while objects do not. The file helpers go straight
 * to the disk, so tests can compare it with the store's memory.
 */
#include "tests/progression/save/SaveStoreFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/serial/SafeFile.h"
#include "online/cloud/SaveHelper.h"
#include "progression/save/SaveDataReader.h"

void SaveStoreTest::SetUp() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterised tests have slashes in their names, which would otherwise create nested folders:
  // "Calls/Suite" becomes "Calls_Suite".
  std::ranges::replace(name, '/', '_');
  dir_ = std::filesystem::path(testing::TempDir()) / "save-store" / name;
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  engine::Paths::SetDataDir(dir_);
  engine::Preferences::Reload();
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) warnings_.emplace_back(text);
  });
}

void SaveStoreTest::TearDown() {
  // The world goes first, while its folder and the log sink, which captures this fixture, still
  // exist.
  world_.reset();
  engine::Log::SetSink(previousSink_);
  std::filesystem::remove_all(dir_);
}

SaveManager& SaveStoreTest::Launch() {
  world_.reset();
  // These counters are static and outlive the world, so each launch has to clear them.
  SaveManager::saveTimes = 0;
  SaveHelper::uploadCount = 0;
  SaveHelper::lastUploadedText.clear();
  world_ = std::make_unique<engine::World>();
  return world_->CreateObject("SaveManager").AddComponent<SaveManager>();
}

std::vector<std::uint8_t> SaveStoreTest::FileBytes(const std::filesystem::path& path) const {
  // A missing file reads as no bytes, just like an empty one.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveStoreTest::WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::optional<SaveData> SaveStoreTest::RecordOnDisk() const {
  const auto bytes = engine::SafeFile::Read(SaveFile(), SaveDataReader::SaveStreamLimits().maxStreamBytes);
  if (!bytes) return std::nullopt;
  return SaveDataReader::Read(*bytes);
}

int SaveStoreTest::WarningsWith(const std::string& text) const {
  return static_cast<int>(
      std::ranges::count_if(warnings_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
