#pragma once

#include <string_view>

// The named effect sources of the sound manager; the value is the index into SoundManager::sounds.
enum class SoundId {
  ZUNKAROOKEN_LAUNCH = 0,
  TRIGGER_PICK_UP = 1,
  PANDA_SHRINK = 2,
  PANDA_GROW = 3,
  COUNTDOWN_NUMBER = 4,
  COUNTDOWN_GO = 5,
  EASTER_EGG_1 = 6,
  EASTER_EGG_2 = 7,
  EASTER_EGG_3 = 8,
  EASTER_EGG_4 = 9,
  EASTER_EGG_5 = 10,
  EASTER_EGG_6 = 11,
  EASTER_EGG_7 = 12,
  EASTER_EGG_DOPPELGANGER = 13,
  DAY_AMBIENT = 14,
  NIGHT_AMBIENT = 15,
  SMOKING_ZUNKAROO = 16,
  BURNING_ZUNKAROO_START = 17,
  BURNING_ZUNKAROO_FINISH = 18,
  ERUPTION_STAGE_1 = 19,
  ERUPTION_STAGE_2 = 20,
  ERUPTION_STAGE_3 = 21,
  ERUPTION_FINAL_LOOP = 22,
  BURNING_AMBIENCE_1 = 23,
  BURNING_AMBIENCE_2 = 24,
  BURNING_AMBIENCE_3 = 25,
  CLOUDS_ARRIVE = 26,
  COIN = 27,
  SOUND_ACTIVE = 28,
};

inline constexpr int SOUND_ID_COUNT = 29;

// The member's name ("DAY_AMBIENT"); empty for a value outside the enumeration.
std::string_view ToString(SoundId id);
