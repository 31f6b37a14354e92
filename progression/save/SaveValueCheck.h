#pragma once

#include <cstdint>
#include <string_view>

#include "progression/costumes/CharacterId.h"
#include "progression/costumes/CostumeId.h"
#include "progression/tutorial/TutorialType.h"

// Checks of the values handed to the save store's setters, so that the record in memory always stays one the
// reader accepts at the next start. A refused value is logged with the setter's name.
class SaveValueCheck {
 public:
  // The count, or 0 (and a log line) when it is negative.
  static std::int32_t Count(std::int32_t value, std::string_view setter);
  // total + amount, held between 0 and the largest int32.
  static std::int32_t AddToCount(std::int32_t total, std::int32_t amount, std::string_view setter);

  static bool IsKnownCharacter(CharacterId id, std::string_view setter);
  static bool IsKnownCostume(CostumeId id, std::string_view setter);
  static bool IsKnownTutorial(TutorialType type, std::string_view setter);
  static bool IsGachaPhase(std::int32_t phase, std::string_view setter);
  static bool IsSaveVersion(std::int32_t version, std::string_view setter);
  static bool IsStorableText(std::string_view text, std::string_view setter);
  static bool IsDateTicks(std::int64_t ticks, std::string_view setter);
  static bool IsListLength(std::size_t length, std::string_view setter);
};
