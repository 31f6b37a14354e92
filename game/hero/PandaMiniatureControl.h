#pragma once

#include "engine/core/Component.h"

// On one of the panda's animated objects: an animation event of the shrink clips ends the freeze they
// opened.
class PandaMiniatureControl : public engine::Component {
 public:
  void OnFirstFrame() override;
  void UnFreezeScreen();

  const engine::MethodTable& methods() const override;
  static void Register();
};
