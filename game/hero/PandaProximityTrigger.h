#pragma once

#include "engine/core/Component.h"

class PandaBehaviour;
class Rock;

// The two scared triggers on every rock: the first collider to enter switches the rock's trigger
// children off (each rock frightens the panda once); when it carries the panda, the panda reacts.
class PandaProximityTrigger : public engine::Component {
 public:
  // Set in the rock's template.
  Rock* parentRock = nullptr;

  void OnTriggerEnter(const engine::Contact2D& contact) override;

 protected:
  virtual void React(PandaBehaviour& panda) = 0;
};

// The inner trigger: a rock comes near.
class NearPandaCollision : public PandaProximityTrigger {
 protected:
  void React(PandaBehaviour& panda) override;
};

// The outer trigger: a rock passes at a distance.
class FarPandaCollision : public PandaProximityTrigger {
 protected:
  void React(PandaBehaviour& panda) override;
};

// Registers both with their field "parentRock".
void RegisterPandaProximityTriggers();
