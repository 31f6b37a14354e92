#pragma once

#include "ui/framework/MenuBase.h"

namespace engine {
class Animator;
}

// The record celebration ("NewRecord"): the gong and confetti for `timeToGameOver` seconds, then
// "GameOver" is pushed over it.
class NewRecord : public MenuBase {
 public:
  engine::Animator* pandaGong = nullptr;
  float timeToGameOver = 1.6f;
  // The game-over screen is reached from a record; read and cleared there.
  bool newRecord = false;

  void Toggle(bool active) override;
  void OnTransitionInFinished() override;
  void OnTransitionOutFinished() override;
  void GoToGameOver();

  const engine::MethodTable& methods() const override;
};
