/*
 * Screens values before the save store's setters keep them. The two count functions return a
 * corrected value that can be stored directly, while the yes-or-no checks leave it to the setter
 * to drop what fails. Failures of both kinds pass through one logging helper. Limits come from the
 * save validator and from the ends of the enumerations, and no state is held.
 */
#include "progression/save/SaveValueCheck.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Utf8.h"
#include "progression/save/SaveDataValidator.h"

namespace {

// Always returns false, so a check can log and fail in one return statement. The count functions
// ignore the result, as they go on with a corrected value.
bool Refuse(std::string_view setter, const std::string& what) {
  engine::Log::Warning("SaveManager@" + std::string(setter) + ": " + what + " ignored");
  return false;
}

template <typename Enum>
bool InRange(Enum value, Enum last) {
  // An enum cast from a raw number can hold a value outside its enumerators, even a negative one,
  // so both ends are tested. The last value is included.
  const auto raw = static_cast<std::int32_t>(value);
  return raw >= 0 && raw <= static_cast<std::int32_t>(last);
}

}  // namespace

std::int32_t SaveValueCheck::Count(std::int32_t value, std::string_view setter) {
  if (value >= 0) return value;
  Refuse(setter, "negative count " + std::to_string(value) + " (0 kept)");
  return 0;
}

std::int32_t SaveValueCheck::AddToCount(std::int32_t total, std::int32_t amount, std::string_view setter) {
  // Adding in 64 bits keeps the int32 sum from overflowing before it is clamped: 2147483647 + 1
  // becomes 2147483648 and is held at 2147483647, while 3 + -5 gives -2 and is held at 0.
  const std::int64_t sum = std::int64_t{total} + amount;
  const std::int64_t held = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
  if (held != sum) Refuse(setter, "count " + std::to_string(sum) + " out of range (" + std::to_string(held) + " kept)");
  return static_cast<std::int32_t>(held);
}

bool SaveValueCheck::IsKnownCharacter(CharacterId id, std::string_view setter) {
  // The COUNT enumerator is one past the last valid id, hence the minus one.
  if (InRange(id, static_cast<CharacterId>(static_cast<std::int32_t>(CharacterId::CHARACTER_COUNT) - 1))) return true;
  return Refuse(setter, "unknown character " + std::to_string(static_cast<std::int32_t>(id)));
}

bool SaveValueCheck::IsKnownCostume(CostumeId id, std::string_view setter) {
  if (InRange(id, static_cast<CostumeId>(static_cast<std::int32_t>(CostumeId::COSTUME_COUNT) - 1))) return true;
  return Refuse(setter, "unknown costume " + std::to_string(static_cast<std::int32_t>(id)));
}

bool SaveValueCheck::IsKnownTutorial(TutorialType type, std::string_view setter) {
  // NONE is the highest enumerator and is itself accepted, so 0 to 11 pass and 12 is refused. A
  // tutorial added after NONE would be refused until this bound moves.
  if (InRange(type, TutorialType::NONE)) return true;
  return Refuse(setter, "unknown tutorial " + std::to_string(static_cast<std::int32_t>(type)));
}

bool SaveValueCheck::IsGachaPhase(std::int32_t phase, std::string_view setter) {
  // Phases start at 1, so 0 is refused here, unlike the gift phase, where it means a reset.
  if (phase >= 1 && phase <= SaveDataValidator::kMaxGachaPhase) return true;
  return Refuse(setter, "draw phase " + std::to_string(phase));
}

bool SaveValueCheck::IsSaveVersion(std::int32_t version, std::string_view setter) {
  if (version == SaveData::VERSION_100 || version == SaveData::VERSION_101) return true;
  return Refuse(setter, "unknown save version " + std::to_string(version));
}

bool SaveValueCheck::IsStorableText(std::string_view text, std::string_view setter) {
  // The limit counts bytes, not characters, and is tested first, so overlong texts are never
  // scanned for valid UTF-8. The log line gives the size only, not the text.
  if (text.size() <= SaveDataValidator::kMaxTextBytes && engine::Utf8::IsValid(text)) return true;
  return Refuse(setter, "a text of " + std::to_string(text.size()) + " bytes that cannot be stored");
}

bool SaveValueCheck::IsDateTicks(std::int64_t ticks, std::string_view setter) {
  if (ticks >= 0 && ticks <= SaveDataValidator::kMaxDateTicks) return true;
  return Refuse(setter, "date ticks " + std::to_string(ticks));
}

bool SaveValueCheck::IsListLength(std::size_t length, std::string_view setter) {
  if (length <= SaveDataValidator::kMaxListLength) return true;
  return Refuse(setter, "a list of " + std::to_string(length) + " entries");
}
