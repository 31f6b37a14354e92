#pragma once

#include <list>

#include "game/frame/SingleInstance.h"

class RockFormation;

// Minimal until the power-ups is built: publishes its instance and hears the run's events.
class PowerUpsManager : public SingleInstanceBehaviour<PowerUpsManager> {
 public:
  // The rock field's waves, newest first.
  void AddIfNeeded(const std::list<RockFormation*>& /*currentFormations*/) {}
  void UpdatePowerUpsSpeed(float /*speed*/) {}
};
