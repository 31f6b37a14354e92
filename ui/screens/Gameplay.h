#pragma once

#include "game/frame/GameBehaviour.h"
#include "ui/framework/MenuBase.h"

// The in-run screen. Minimal until the in-run screens are built.
class Gameplay : public MenuBase, public IGameEvents {
 public:
  static inline Gameplay* Instance = nullptr;

  void OnCreate() override { Instance = this; }
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }

  void OnGameStart() override {}
  void OnGameEnd() override {}
  void OnGamePause() override {}
  void OnGameResume() override {}
  void OnGamePoint(bool) override {}
  void OnGameFreeze() override {}
  void OnGameUnfreeze() override {}
};
