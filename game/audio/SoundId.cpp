/*
 * Turns a sound id into its name by table index. SoundManager compares these names with the
 * sources' trace names to fill its slots, so an entry out of order would put a source under the
 * wrong id.
 */
#include "game/audio/SoundId.h"

#include <array>

namespace {

constexpr std::array<std::string_view, SOUND_ID_COUNT> kNames = {
    "ZUNKAROOKEN_LAUNCH",
    "TRIGGER_PICK_UP",
    "PANDA_SHRINK",
    "PANDA_GROW",
    "COUNTDOWN_NUMBER",
    "COUNTDOWN_GO",
    "EASTER_EGG_1",
    "EASTER_EGG_2",
    "EASTER_EGG_3",
    "EASTER_EGG_4",
    "EASTER_EGG_5",
    "EASTER_EGG_6",
    "EASTER_EGG_7",
    "EASTER_EGG_DOPPELGANGER",
    "DAY_AMBIENT",
    "NIGHT_AMBIENT",
    "SMOKING_ZUNKAROO",
    "BURNING_ZUNKAROO_START",
    "BURNING_ZUNKAROO_FINISH",
    "ERUPTION_STAGE_1",
    "ERUPTION_STAGE_2",
    "ERUPTION_STAGE_3",
    "ERUPTION_FINAL_LOOP",
    "BURNING_AMBIENCE_1",
    "BURNING_AMBIENCE_2",
    "BURNING_AMBIENCE_3",
    "CLOUDS_ARRIVE",
    "COIN",
    "SOUND_ACTIVE",
};

}  // namespace

std::string_view ToString(SoundId id) {
  // Any integer can be cast to the enum, so the range is checked before indexing.
  const int index = static_cast<int>(id);
  return index >= 0 && index < SOUND_ID_COUNT ? kNames[static_cast<std::size_t>(index)] : std::string_view{};
}
