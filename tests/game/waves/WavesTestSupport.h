/*
 * Gives the wave tests repeatable surroundings: a fixture that saves and restores shared state, a
 * random source driven by a function, and helpers for the seven-cell text form. SetUp installs a
 * seeded source and a log sink, a test may swap in a scripted source before it creates a
 * generator, and TearDown returns the state to what the fixture found.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/BalanceTable.h"
#include "game/config/Config.h"
#include "game/frame/catchUtil.h"
#include "game/hero/TreeController.h"

namespace waves_test {

// A random source whose integers come from a script of (call index, min, max); every call is recorded.
class ScriptedRandom final : public engine::RandomSource {
 public:
  using Script = std::function<int(int call, int minInclusive, int maxExclusive)>;
  explicit ScriptedRandom(Script script) : script_(std::move(script)) {}
  // The call is recorded before the script runs, so the index passed on is the size minus one and
  // starts at 0. The script's result is not checked against the range.
  int NextInt(int minInclusive, int maxExclusive) override {
    calls.emplace_back(minInclusive, maxExclusive);
    return script_(static_cast<int>(calls.size()) - 1, minInclusive, maxExclusive);
  }
  float NextFloat(float minInclusive, float /*maxInclusive*/) override { return minInclusive; }

  std::vector<std::pair<int, int>> calls;

 private:
  Script script_;
};

// The seven cells with rocks in the given columns, as FormationDescription::ToString writes them.
inline std::string Rocks(std::initializer_list<int> columns) {
  // Column 0 is the leftmost character. Columns must lie in 0 to 6, since the index is unchecked;
  // their order and repeats make no difference.
  std::string cells(7, '0');
  for (int c : columns) cells[static_cast<size_t>(c)] = '1';
  return cells;
}

// Turns such a text into flags, with index 0 for the leftmost cell.
inline std::vector<bool> Mask(const std::string& cells) {
  std::vector<bool> mask;
  for (char c : cells) mask.push_back(c == '1');
  return mask;
}

// Puts back every process-wide value the generator reads or writes, and the random source.
class WavesFixture : public testing::Test {
 protected:
  void SetUp() override {
    balance_ = BalanceSnapshot::Capture();
    centreChance_ = Config::CENTER_CHANCE;
    weights_ = {Config::POWER_UP_INVINCIBILITY_1_WEIGHT, Config::POWER_UP_MINIATURE_WEIGHT,
                Config::POWER_UP_ROCKET_WEIGHT, Config::POWER_UP_CLEAR_90_WEIGHT, Config::POWER_UP_COIN_WEIGHT};
    // SetSource hands back the source it replaces. The one kept here is from before the test and
    // must survive until TearDown.
    previousSource_ = engine::Random::SetSource(std::make_unique<engine::SeededRandom>(20240611));
    previousSink_ =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    previousDeveloperLog_ = common::catchUtil::developerLog();
    common::catchUtil::SetDeveloperLog(true);
    TreeController::isMaxLeft = false;
    TreeController::isMaxRight = false;
  }
  void TearDown() override {
    TreeController::isMaxLeft = false;
    TreeController::isMaxRight = false;
    common::catchUtil::SetDeveloperLog(previousDeveloperLog_);
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    engine::Log::SetSink(previousSink_);
    engine::Random::SetSource(std::move(previousSource_));
    Config::POWER_UP_INVINCIBILITY_1_WEIGHT = weights_[0];
    Config::POWER_UP_MINIATURE_WEIGHT = weights_[1];
    Config::POWER_UP_ROCKET_WEIGHT = weights_[2];
    Config::POWER_UP_CLEAR_90_WEIGHT = weights_[3];
    Config::POWER_UP_COIN_WEIGHT = weights_[4];
    Config::CENTER_CHANCE = centreChance_;
    balance_.Restore();
  }

  // Installs a scripted source for the rest of the test; it stays owned by the engine.
  ScriptedRandom& Script(ScriptedRandom::Script script) {
    auto source = std::make_unique<ScriptedRandom>(std::move(script));
    // Taken before the move, which transfers only the pointer. The reference holds until the
    // source is replaced again, by another Script call or by TearDown.
    ScriptedRandom& installed = *source;
    engine::Random::SetSource(std::move(source));
    return installed;
  }

  // Searches for a part of a line, in all messages since SetUp. In a test with several cases,
  // earlier cases count too.
  bool Logged(const std::string& text) const {
    for (const std::string& line : logged)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logged;

 private:
  BalanceSnapshot balance_;
  int centreChance_ = 0;
  std::array<int, 5> weights_{};
  std::unique_ptr<engine::RandomSource> previousSource_;
  engine::Log::Sink previousSink_;
  bool previousDeveloperLog_ = false;
};

}  // namespace waves_test
