#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the rival markers is built: publishes its instance and hears the run's events.
class RivalController : public SingleInstanceBehaviour<RivalController> {
 public:
  void AddIfNeeded(int /*waveNumber*/) {}
};
