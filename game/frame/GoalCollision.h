#pragma once

#include "engine/core/Component.h"

// The goal trigger riding on top of the wave to be passed: reaching the panda scores a point and the
// goal moves on to the next wave.
class GoalCollision : public engine::Component {
 public:
  void OnFirstFrame() override;
  void OnTriggerEnter(const engine::Contact2D& contact) override;
};
