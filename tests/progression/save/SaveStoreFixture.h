#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "progression/save/SaveManager.h"

// A save store in a fresh data folder of its own. Launch() starts the game anew (a new world, the launch's
// save counter at 0) and creates the store, which loads "SaveData.bin"; the log is kept for inspection.
class SaveStoreTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  SaveManager& Launch();
  // The world of the current launch.
  engine::World& world() { return *world_; }

  std::filesystem::path SaveFile() const { return dir_ / "SaveData.bin"; }
  std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) const;
  void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) const;
  // The record in "SaveData.bin", if it is a good one.
  std::optional<SaveData> RecordOnDisk() const;
  // Log lines of a level at least Warning that contain the text.
  int WarningsWith(const std::string& text) const;

  std::filesystem::path dir_;
  std::vector<std::string> warnings_;

 private:
  std::unique_ptr<engine::World> world_;
  engine::Log::Sink previousSink_;
};
