/*
 * Holds the tuning numbers as static inline variables, so there is one copy for the process,
 * readable without a Config object and kept across scene changes. The constexpr values are fixed;
 * of the others, those with a slot in BalanceTable.cpp are overwritten by a balance load, and the
 * rest are not reached by it. Until the first load the defaults here apply. BalanceSnapshot can
 * save the slotted values and put them back.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/powerups/PowerUp.h"

// The game's balance: process-wide values with built-in defaults, overwritten by the balance text
// (JsonManager) on this component's first frame and again when the save switches to hard mode.
class Config : public engine::Component {
 public:
  static constexpr float ORIGINAL_HEIGHT_FOR_FONT = 2560.0f;
  static constexpr int ORIGINAL_FONT_SIZE = 64;
  static constexpr int MAX_NAME_SIZE = 25;
  static constexpr int SCARED_SFX_PERCENTAGE_CHANCE = 40;
  static constexpr int NUMBER_ROWS = 7;

  static inline int POWER_UP_INVINCIBILITY_1_HITS = 1;
  // No slot covers the reachabilities and their offsets, down to
  // POWER_UP_REACHABILITY_OFFSETX_HARD, so a balance load leaves them as they are.
  static inline PowerUp::Difficulty POWER_UP_INVINCIBILITY_1_REACHABILITY = PowerUp::Difficulty::EASY;
  static inline PowerUp::Difficulty POWER_UP_COIN_REACHABILITY = PowerUp::Difficulty::EASY;
  static inline PowerUp::Difficulty POWER_UP_ROCKET_REACHABILITY = PowerUp::Difficulty::MEDIUM;
  static inline PowerUp::Difficulty POWER_UP_MINIATURE_REACHABILITY = PowerUp::Difficulty::EASY;
  static inline PowerUp::Difficulty POWER_UP_CLEAR_90_ROCKS_REACHABILITY = PowerUp::Difficulty::HARD;
  static inline float POWER_UP_REACHABILITY_OFFSETX_EASY = 0.0f;
  static inline float POWER_UP_REACHABILITY_OFFSETX_MEDIUM = 1.0f;
  static inline float POWER_UP_REACHABILITY_OFFSETX_HARD = 2.0f;
  static inline int SHOW_POWER_UP_PERCENTAGE_CHANCE = 5;
  static inline int MAX_WAVES_PER_POWERUP_APPEARANCE = 5;
  static inline int INITIAL_MAX_WAVES_PER_POWERUP_APPEARANCE = 4;
  // The weights have no slots either; the power-up probabilities in the text go to JsonManager's
  // static members, one per difficulty.
  static inline int POWER_UP_INVINCIBILITY_1_WEIGHT = 10;
  static inline int POWER_UP_ROCKET_WEIGHT = 10;
  static inline int POWER_UP_MINIATURE_WEIGHT = 5;
  static inline int POWER_UP_CLEAR_90_WEIGHT = 5;
  static inline int POWER_UP_COIN_WEIGHT = 10;

  // Numbers of easy, medium and hard waves in a group.
  static inline int EASY_FIRST_GROUP[3] = {9, 1, 0};
  // Row 1 of "Groups": the rows follow the declaration order here, from EASY_FIRST_GROUP as 0 to
  // HARD_GROUP_3 as 8. The default is 8 easy, 2 medium and no hard waves.
  static inline int EASY_GROUP_1[3] = {8, 2, 0};
  // Totals differ between groups, 6 + 3 + 2 = 11 here against 10 in EASY_GROUP_1 and 15 in
  // HARD_GROUP_1, and loading does not check them.
  static inline int EASY_GROUP_2[3] = {6, 3, 2};
  static inline int MEDIUM_GROUP_1[3] = {7, 2, 1};
  static inline int MEDIUM_GROUP_2[3] = {3, 4, 3};
  static inline int MEDIUM_GROUP_3[3] = {1, 5, 4};
  static inline int HARD_GROUP_1[3] = {3, 4, 8};
  static inline int HARD_GROUP_2[3] = {2, 5, 8};
  static inline int HARD_GROUP_3[3] = {0, 6, 9};
  static inline int NUM_EASY_WAVES = 50;
  static inline int NUM_MEDIUM_WAVES = 280;
  static inline int CENTER_CHANCE = 10;

  // These four come from element 0 of their exotic members. The defaults stand 30 apart, the same
  // as MINIMUM_WAVES_BETWEEN_EXOTIC_PHASES, but the load checks no such link.
  static inline int WAVES_FOR_INITIAL_EXOTIC_PHASE_SEEKING = 50;
  static inline int WAVES_FOR_INITIAL_EXOTIC_PHASE_ZIG_ZAG = 80;
  static inline int WAVES_FOR_INITIAL_EXOTIC_PHASE_DIAGONAL = 110;
  static inline int WAVES_FOR_INITIAL_EXOTIC_PHASE_LAVA = 140;
  static inline int MINIMUM_WAVES_BETWEEN_EXOTIC_PHASES = 30;
  static inline int EXOTIC_PHASE_CHANCE = 100;

  // Numbers are copied from the text with their sign, so velocities must be negative there too to
  // keep the direction of these defaults.
  static inline float EXOTIC_INITIAL_SEEKING_ROCK_VELOCITY = -1.2f;
  static inline float EXOTIC_SEEKING_ROCK_FAST_VELOCITY = -15.8f;
  static inline float EXOTIC_SEEKING_ROCK_POSY_MAX_MOVE_FASTER = 8.0f;
  static inline float EXOTIC_SEEKING_ROCK_POSY_MIN_MOVE_FASTER = 6.0f;
  static inline float EXOTIC_SEEKING_EASY_INTERVAL = 2.3f;
  static inline float EXOTIC_SEEKING_MEDIUM_INTERVAL = 2.2f;
  static inline float EXOTIC_SEEKING_HARD_INTERVAL = 2.1f;
  static inline int EXOTIC_SEEKING_EASY_NUMBER_ROCKS = 2;
  static inline int EXOTIC_SEEKING_MEDIUM_NUMBER_ROCKS = 3;
  static inline int EXOTIC_SEEKING_HARD_NUMBER_ROCKS = 4;

  static inline float EXOTIC_ZIG_ZAG_ROCK_VELOCITY = -2.5f;
  static inline float EXOTIC_ZIG_ZAG_EASY_INTERVAL = 1.4f;
  static inline float EXOTIC_ZIG_ZAG_MEDIUM_INTERVAL = 1.3f;
  static inline float EXOTIC_ZIG_ZAG_HARD_INTERVAL = 1.2f;
  static inline int EXOTIC_ZIG_ZAG_EASY_NUMBER_ROCKS = 10;
  static inline int EXOTIC_ZIG_ZAG_MEDIUM_NUMBER_ROCKS = 15;
  static inline int EXOTIC_ZIG_ZAG_HARD_NUMBER_ROCKS = 20;

  static inline float EXOTIC_DIAGONAL_ROCK_VELOCITY = -2.5f;
  // The two forces and the top speed have no slot: element 1 of "Exotic_Diagonal" is the velocity
  // and element 2 already the easy interval.
  static inline float EXOTIC_DIAGONAL_INITIAL_FORCE = 40.0f;
  static inline float EXOTIC_DIAGONAL_SECONDARY_FORCE = 60.0f;
  static inline float EXOTIC_DIAGONAL_TOP_SPEED = 0.9f;
  static inline float EXOTIC_DIAGONAL_EASY_INTERVAL = 0.6f;
  static inline float EXOTIC_DIAGONAL_MEDIUM_INTERVAL = 0.5f;
  static inline float EXOTIC_DIAGONAL_HARD_INTERVAL = 0.4f;
  static inline int EXOTIC_DIAGONAL_EASY_NUMBER_ROCKS = 20;
  static inline int EXOTIC_DIAGONAL_MEDIUM_NUMBER_ROCKS = 30;
  static inline int EXOTIC_DIAGONAL_HARD_NUMBER_ROCKS = 40;
  static inline int EXOTIC_DIAGONAL_EASY_POINTS_AWARDED = 10;
  static inline int EXOTIC_DIAGONAL_MEDIUM_POINTS_AWARDED = 10;
  static inline int EXOTIC_DIAGONAL_HARD_POINTS_AWARDED = 10;

  // A float here but an integer in the text: "-6" loads as -6.0, while "-6.5" is refused and ends
  // the load at this slot.
  static inline float EXOTIC_LAVA_VELOCITY = -5.0f;
  static inline float EXOTIC_LAVA_INTERVAL = 0.4f;
  static inline int EXOTIC_LAVA_EASY_NUMBER_ROCKS = 30;
  static inline int EXOTIC_LAVA_MEDIUM_NUMBER_ROCKS = 40;
  static inline int EXOTIC_LAVA_HARD_NUMBER_ROCKS = 50;
  static inline int EXOTIC_LAVA_EASY_POINTS_AWARDED = 10;
  static inline int EXOTIC_LAVA_MEDIUM_POINTS_AWARDED = 10;
  static inline int EXOTIC_LAVA_HARD_POINTS_AWARDED = 10;
  static inline float EXOTIC_LAVA_EASY_HOLE_DISTANCE = 8.5f;
  static inline float EXOTIC_LAVA_MEDIUM_HOLE_DISTANCE = 8.2f;
  static inline float EXOTIC_LAVA_HARD_HOLE_DISTANCE = 7.9f;
  // The position limits and the force have no slot, like EXOTIC_LAVA_INTERVAL.
  static inline float EXOTIC_LAVA_MIN_POSX = -5.5f;
  static inline float EXOTIC_LAVA_MAX_POSX = -1.0f;
  static inline float EXOTIC_LAVA_HORIZONTAL_FORCE = 25.0f;

  // Display awake, 30 frames a second, then the first balance load.
  void OnFirstFrame() override;
};
