#pragma once

#include "engine/core/Component.h"

// The root of the game scene: pushes the first screen, and hosts routines of code that has no
// scene object of its own.
class MainGame : public engine::Component {
 public:
  static inline MainGame* Instance = nullptr;

  bool isGameInitialized = false;

  // A screen transition is running; buttons and back actions refuse input meanwhile.
  bool InTransition() const { return inTransition_; }
  void SetInTransition(bool value) { inTransition_ = value; }

  void InitMainMenu();
  void InitGame();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  bool inTransition_ = false;
};
