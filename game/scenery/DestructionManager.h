#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the destruction timeline is built: publishes its instance and hears the run's events.
class DestructionManager : public SingleInstanceBehaviour<DestructionManager> {
 public:
  void AddIfNeeded(int /*waveNumber*/) {}
};
