#pragma once

#include <optional>
#include <string>

#include "progression/save/SaveData.h"

// Range checks on a record read from a file or the cloud: a value the game could not use (an unknown
// costume, draw phase 0, a negative count, ...) makes the whole record unusable.
class SaveDataValidator {
 public:
  static constexpr std::int32_t kMaxGachaPhase = 10;                  // PHASE _10
  static constexpr std::int64_t kMaxDateTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::size_t kMaxListLength = 1024;
  static constexpr std::size_t kMaxTextBytes = 256;

  // The first problem found, or nullopt for a usable record.
  static std::optional<std::string> Check(const SaveData& data);
};
