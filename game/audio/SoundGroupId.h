#pragma once

#include <string_view>

// The groups of interchangeable clips of the sound manager (keys of SoundManager::soundGroups).
enum class SoundGroupId {
  ZUNKAROO_BENDS = 0,
  DEATH_VOICE = 1,
  DEATH_NO_VOICE = 2,
  UI_CLICK = 3,
  EARN_HAT = 4,
  HAT_IMPACT = 5,
  ROCK_DESTROYED = 6,
  ROCKET_LAUNCH = 7,
  ZUNKABOOM = 8,
  SCARED_ACTION_PHASE = 9,
  ROOSTER = 10,
  LIGHTNING = 11,
  GONG = 12,
};

inline constexpr int SOUND_GROUP_COUNT = 13;

// The member's name ("GONG"); empty for a value outside the enumeration.
std::string_view ToString(SoundGroupId id);
