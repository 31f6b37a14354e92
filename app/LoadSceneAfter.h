#pragma once

#include "engine/core/Component.h"

// Start-up placeholder of the first scene: loads a scene by build index after a delay.
class LoadSceneAfter : public engine::Component {
 public:
  float delay = 2.5f;
  int sceneIndex = 1;

  void OnFirstFrame() override;
  void Load();
  const engine::MethodTable& methods() const override;
};
