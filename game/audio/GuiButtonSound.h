#pragma once

#include "engine/core/Component.h"
#include "game/audio/SoundSource.h"

// Lets a button play its own source from its event binding ("playSound"), when effects are on.
class GuiButtonSound : public engine::Component {
 public:
  SoundSource* sound = nullptr;

  void playSound();

  const engine::MethodTable& methods() const override;
  static void Register();
};
