#pragma once

// A collectible that falls with a wave. Completed with the power-up kinds.
class PowerUp {
 public:
  // How far from the hole's centre a power-up may be placed.
  enum class Difficulty { EASY = 0, MEDIUM = 1, HARD = 2 };
};
