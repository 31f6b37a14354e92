#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the exotic phases is built: publishes its instance and hears the run's events.
class ExoticManager : public SingleInstanceBehaviour<ExoticManager> {
 public:
  // A phase is running.
  bool IsActive = false;
  // A phase is queued.
  bool ShouldAddExoticPhase = false;
  // Difficulty of the queued phase (EASY 0, MEDIUM 1, HARD 2).
  int DifficultyToUse = 0;

  void StartExoticPhase() {}
  void UpdateWaveInfo(int /*waveNumber*/) {}
  void ClearRocks() {}
};
