#pragma once

#include "engine/core/Component.h"

// Lets an animation clip sound the gong (event "playGongSound").
class playSound : public engine::Component {
 public:
  void playGongSound();

  const engine::MethodTable& methods() const override;
  static void Register();
};
