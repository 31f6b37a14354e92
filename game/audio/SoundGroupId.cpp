/*
 * Turns a group id into its name by indexing a table that must keep the enum's numeric order; the
 * array size rejects extra names but not missing ones.
 */
#include "game/audio/SoundGroupId.h"

#include <array>

namespace {

constexpr std::array<std::string_view, SOUND_GROUP_COUNT> kNames = {
    "ZUNKAROO_BENDS", "DEATH_VOICE", "DEATH_NO_VOICE",      "UI_CLICK", "EARN_HAT",  "HAT_IMPACT", "ROCK_DESTROYED",
    "ROCKET_LAUNCH",  "ZUNKABOOM",   "SCARED_ACTION_PHASE", "ROOSTER",  "LIGHTNING", "GONG",
};

}  // namespace

std::string_view ToString(SoundGroupId id) {
  const int index = static_cast<int>(id);
  return index >= 0 && index < SOUND_GROUP_COUNT ? kNames[static_cast<std::size_t>(index)] : std::string_view{};
}
