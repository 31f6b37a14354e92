#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until score keeping is built: publishes its instance and hears the run's events.
class ScoreManager : public SingleInstanceBehaviour<ScoreManager> {
 public:
  // The run's score.
  static inline int Score = 0;
};
