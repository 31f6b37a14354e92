#pragma once

#include "engine/core/Component.h"
#include "game/frame/IGameEvents.h"

// Base of the game's scene managers: empty handlers for the run's events and the three run flags.
class GameBehaviour : public engine::Component, public IGameEvents {
 public:
  void OnGameStart() override {}
  void OnGameEnd() override {}
  void OnGamePause() override {}
  void OnGameResume() override {}
  void OnGamePoint(bool) override {}
  void OnGameFreeze() override {}
  void OnGameUnfreeze() override {}

  // No run is in progress (true until the first run starts).
  static inline bool sGameEnded = true;
  static inline bool sGamePaused = false;
  // A freeze layer is open: the play field stands still.
  static inline bool sGameFreezed = false;
};
