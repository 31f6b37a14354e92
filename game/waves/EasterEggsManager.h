#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the hidden events is built: publishes its instance and hears the run's events.
class EasterEggsManager : public SingleInstanceBehaviour<EasterEggsManager> {
 public:
  // An event is pending or playing.
  bool IsActive = false;

  // True when the wave started an event.
  bool AddIfNeeded(int /*waveNumber*/) { return false; }
};
