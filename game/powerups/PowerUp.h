#pragma once

#include "engine/core/Component.h"

// A collectible that falls with a wave. Minimal until the power-up kinds are built: what the panda's
// slots use of it (its type, subtype and running flag, and the three operations the kinds define).
class PowerUp : public engine::Component {
 public:
  // How far from the hole's centre a power-up may be placed.
  enum class Difficulty { EASY = 0, MEDIUM = 1, HARD = 2 };

  static constexpr int TYPE_EQUIPABLE = 0;
  static constexpr int TYPE_INSTANT = 1;
  static constexpr int TYPE_TRIGGER = 2;
  static constexpr int TYPE_COMBINABLE = 3;

  int Type = TYPE_EQUIPABLE;
  // Shield 0, rocket 1, miniature 2, clear-the-screen 3, coin 4 and 5.
  int SubType = 0;
  // It is running.
  bool Started = false;

  // Starts it (for the shield: absorbs a hit); true when it acted.
  virtual bool Action() {
    Started = true;
    return true;
  }
  // Leaves its slot and goes back to the pool.
  virtual void Remove() { Started = false; }
  // Goes back to the pool without touching the slots.
  virtual void Cancel() { Started = false; }
};
