/*
 * Ties positions in a balance text to the static variables they fill, and can save and restore
 * those variables. JsonManager walks the slots in array order and writes through their target
 * pointers; BalanceSnapshot walks the same array, so value i of a snapshot belongs to slot i. Both
 * depend on the target matching the kind: int* for Int, float* for Real and IntAsReal. A new
 * balance value needs an entry here and a larger array size.
 */
#include "game/config/BalanceTable.h"

#include <array>

#include "game/config/Config.h"
#include "game/config/JsonManager.h"

namespace {

using K = BalanceSlot::Kind;
using C = Config;
using J = JsonManager;

// Row -1 tells the reader to index the member directly, as in General_Values[2] for
// SHOW_POWER_UP_PERCENTAGE_CHANCE. The int* parameter keeps kind and target in step, since a
// float's address does not compile.
constexpr BalanceSlot Int(std::string_view member, int element, int* target) {
  return {member, -1, element, K::Int, target};
}
// The float* counterpart: the reader's std::get<float*> would throw std::bad_variant_access on a
// Real slot that held an int*.
constexpr BalanceSlot Real(std::string_view member, int element, float* target) {
  return {member, -1, element, K::Real, target};
}
// The element is both the position in the text's row and the offset into the array, so it must
// stay within 0 to 2: Group(4, 2, C::MEDIUM_GROUP_2) sends Groups[4][2] to MEDIUM_GROUP_2[2],
// which is 3 by default.
constexpr BalanceSlot Group(int row, int element, int* triple) {
  return {"Groups", row, element, K::Int, triple + element};
}

// Order matters because loading stops at the first element it cannot read and leaves the later
// slots unwritten. The size must equal the number of entries: with too few, the rest would hold
// null int* targets, which Capture dereferences. Element numbers are the text's own and have gaps:
// Powerup_Invincibility has no slot for element 1, the other Powerup_ members none for element 0.
// The lava velocity is spelled out because neither Int nor Real makes an IntAsReal slot.
const std::array<BalanceSlot, 89> kSlots = {
    Group(0, 0, C::EASY_FIRST_GROUP), Group(0, 1, C::EASY_FIRST_GROUP), Group(0, 2, C::EASY_FIRST_GROUP),
    Group(1, 0, C::EASY_GROUP_1),     Group(1, 1, C::EASY_GROUP_1),     Group(1, 2, C::EASY_GROUP_1),
    Group(2, 0, C::EASY_GROUP_2),     Group(2, 1, C::EASY_GROUP_2),     Group(2, 2, C::EASY_GROUP_2),
    Group(3, 0, C::MEDIUM_GROUP_1),   Group(3, 1, C::MEDIUM_GROUP_1),   Group(3, 2, C::MEDIUM_GROUP_1),
    Group(4, 0, C::MEDIUM_GROUP_2),   Group(4, 1, C::MEDIUM_GROUP_2),   Group(4, 2, C::MEDIUM_GROUP_2),
    Group(5, 0, C::MEDIUM_GROUP_3),   Group(5, 1, C::MEDIUM_GROUP_3),   Group(5, 2, C::MEDIUM_GROUP_3),
    Group(6, 0, C::HARD_GROUP_1),     Group(6, 1, C::HARD_GROUP_1),     Group(6, 2, C::HARD_GROUP_1),
    Group(7, 0, C::HARD_GROUP_2),     Group(7, 1, C::HARD_GROUP_2),     Group(7, 2, C::HARD_GROUP_2),
    Group(8, 0, C::HARD_GROUP_3),     Group(8, 1, C::HARD_GROUP_3),     Group(8, 2, C::HARD_GROUP_3),

    Int("General_Values", 0, &C::NUM_EASY_WAVES),
    Int("General_Values", 1, &C::NUM_MEDIUM_WAVES),
    Int("General_Values", 2, &C::SHOW_POWER_UP_PERCENTAGE_CHANCE),
    Int("General_Values", 3, &C::MAX_WAVES_PER_POWERUP_APPEARANCE),
    Int("General_Values", 4, &C::INITIAL_MAX_WAVES_PER_POWERUP_APPEARANCE),
    Int("General_Values", 5, &C::MINIMUM_WAVES_BETWEEN_EXOTIC_PHASES),
    Int("General_Values", 6, &C::EXOTIC_PHASE_CHANCE),

    Int("Exotic_Seeking", 0, &C::WAVES_FOR_INITIAL_EXOTIC_PHASE_SEEKING),
    Real("Exotic_Seeking", 1, &C::EXOTIC_INITIAL_SEEKING_ROCK_VELOCITY),
    Real("Exotic_Seeking", 2, &C::EXOTIC_SEEKING_ROCK_FAST_VELOCITY),
    Real("Exotic_Seeking", 3, &C::EXOTIC_SEEKING_EASY_INTERVAL),
    Real("Exotic_Seeking", 4, &C::EXOTIC_SEEKING_MEDIUM_INTERVAL),
    Real("Exotic_Seeking", 5, &C::EXOTIC_SEEKING_HARD_INTERVAL),
    Int("Exotic_Seeking", 6, &C::EXOTIC_SEEKING_EASY_NUMBER_ROCKS),
    Int("Exotic_Seeking", 7, &C::EXOTIC_SEEKING_MEDIUM_NUMBER_ROCKS),
    Int("Exotic_Seeking", 8, &C::EXOTIC_SEEKING_HARD_NUMBER_ROCKS),

    Int("Exotic_Zig_Zag", 0, &C::WAVES_FOR_INITIAL_EXOTIC_PHASE_ZIG_ZAG),
    Real("Exotic_Zig_Zag", 1, &C::EXOTIC_ZIG_ZAG_ROCK_VELOCITY),
    Real("Exotic_Zig_Zag", 2, &C::EXOTIC_ZIG_ZAG_EASY_INTERVAL),
    Real("Exotic_Zig_Zag", 3, &C::EXOTIC_ZIG_ZAG_MEDIUM_INTERVAL),
    Real("Exotic_Zig_Zag", 4, &C::EXOTIC_ZIG_ZAG_HARD_INTERVAL),
    Int("Exotic_Zig_Zag", 5, &C::EXOTIC_ZIG_ZAG_EASY_NUMBER_ROCKS),
    Int("Exotic_Zig_Zag", 6, &C::EXOTIC_ZIG_ZAG_MEDIUM_NUMBER_ROCKS),
    Int("Exotic_Zig_Zag", 7, &C::EXOTIC_ZIG_ZAG_HARD_NUMBER_ROCKS),

    Int("Exotic_Diagonal", 0, &C::WAVES_FOR_INITIAL_EXOTIC_PHASE_DIAGONAL),
    Real("Exotic_Diagonal", 1, &C::EXOTIC_DIAGONAL_ROCK_VELOCITY),
    Real("Exotic_Diagonal", 2, &C::EXOTIC_DIAGONAL_EASY_INTERVAL),
    Real("Exotic_Diagonal", 3, &C::EXOTIC_DIAGONAL_MEDIUM_INTERVAL),
    Real("Exotic_Diagonal", 4, &C::EXOTIC_DIAGONAL_HARD_INTERVAL),
    Int("Exotic_Diagonal", 5, &C::EXOTIC_DIAGONAL_EASY_NUMBER_ROCKS),
    Int("Exotic_Diagonal", 6, &C::EXOTIC_DIAGONAL_MEDIUM_NUMBER_ROCKS),
    Int("Exotic_Diagonal", 7, &C::EXOTIC_DIAGONAL_HARD_NUMBER_ROCKS),
    Int("Exotic_Diagonal", 8, &C::EXOTIC_DIAGONAL_EASY_POINTS_AWARDED),
    Int("Exotic_Diagonal", 9, &C::EXOTIC_DIAGONAL_MEDIUM_POINTS_AWARDED),
    Int("Exotic_Diagonal", 10, &C::EXOTIC_DIAGONAL_HARD_POINTS_AWARDED),

    Int("Exotic_Lava", 0, &C::WAVES_FOR_INITIAL_EXOTIC_PHASE_LAVA),
    {"Exotic_Lava", -1, 1, K::IntAsReal, &C::EXOTIC_LAVA_VELOCITY},
    Int("Exotic_Lava", 2, &C::EXOTIC_LAVA_EASY_NUMBER_ROCKS),
    Int("Exotic_Lava", 3, &C::EXOTIC_LAVA_MEDIUM_NUMBER_ROCKS),
    Int("Exotic_Lava", 4, &C::EXOTIC_LAVA_HARD_NUMBER_ROCKS),
    Int("Exotic_Lava", 5, &C::EXOTIC_LAVA_EASY_POINTS_AWARDED),
    Int("Exotic_Lava", 6, &C::EXOTIC_LAVA_MEDIUM_POINTS_AWARDED),
    Int("Exotic_Lava", 7, &C::EXOTIC_LAVA_HARD_POINTS_AWARDED),
    Real("Exotic_Lava", 8, &C::EXOTIC_LAVA_EASY_HOLE_DISTANCE),
    Real("Exotic_Lava", 9, &C::EXOTIC_LAVA_MEDIUM_HOLE_DISTANCE),
    Real("Exotic_Lava", 10, &C::EXOTIC_LAVA_HARD_HOLE_DISTANCE),

    Int("Powerup_Invincibility", 0, &C::POWER_UP_INVINCIBILITY_1_HITS),
    Int("Powerup_Invincibility", 2, &J::PowerUpInvencibilityProbabilityEasy),
    Int("Powerup_Invincibility", 3, &J::PowerUpInvencibilityProbabilityMedium),
    Int("Powerup_Invincibility", 4, &J::PowerUpInvencibilityProbabilityHard),
    Int("Powerup_Rocket", 1, &J::PowerupRocketProbabilityEasy),
    Int("Powerup_Rocket", 2, &J::PowerupRocketProbabilityMedium),
    Int("Powerup_Rocket", 3, &J::PowerupRocketProbabilityHard),
    Int("Powerup_Miniature", 1, &J::PowerupMiniatureProbabilityEasy),
    Int("Powerup_Miniature", 2, &J::PowerupMiniatureProbabilityMedium),
    Int("Powerup_Miniature", 3, &J::PowerupMiniatureProbabilityHard),
    Int("Powerup_Clear90", 1, &J::PowerupClear90ProbabilityEasy),
    Int("Powerup_Clear90", 2, &J::PowerupClear90ProbabilityMedium),
    Int("Powerup_Clear90", 3, &J::PowerupClear90ProbabilityHard),
    Int("Powerup_Coins", 1, &J::PowerUpCoinProbabilityEasy),
    Int("Powerup_Coins", 2, &J::PowerUpCoinProbabilityMedium),
    Int("Powerup_Coins", 3, &J::PowerUpCoinProbabilityHard),
};

}  // namespace

// The span views the static array, so it stays valid after the call and no slot is copied.
std::span<const BalanceSlot> BalanceSlots() { return kSlots; }

BalanceSnapshot BalanceSnapshot::Capture() {
  BalanceSnapshot snapshot;
  for (const BalanceSlot& slot : kSlots) {
    // The target's type, not the kind, picks the stored alternative, so the lava velocity is saved
    // as a float. Restore makes the same choice, and its std::get on the value relies on that.
    if (auto* i = std::get_if<int*>(&slot.target))
      snapshot.values_.emplace_back(**i);
    else
      snapshot.values_.emplace_back(*std::get<float*>(slot.target));
  }
  return snapshot;
}

void BalanceSnapshot::Restore() const {
  // The second bound lets a default-constructed snapshot restore nothing. Only variables with a
  // slot are put back; Config's power-up weights, for instance, are left alone.
  for (size_t i = 0; i < kSlots.size() && i < values_.size(); ++i) {
    if (auto* target = std::get_if<int*>(&kSlots[i].target))
      **target = std::get<int>(values_[i]);
    else
      *std::get<float*>(kSlots[i].target) = std::get<float>(values_[i]);
  }
}
