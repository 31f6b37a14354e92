#pragma once

#include "engine/core/Transform.h"
#include "game/frame/SingleInstance.h"

// Minimal until the rock field is built.
class RocksController : public SingleInstanceBehaviour<RocksController> {
 public:
  // The continue offer was made in this run.
  bool hasTried = false;
  // Places an object on top of the next wave ahead of the panda (nothing while no wave is laid).
  void AddObjectAboveCurrentWave(engine::Transform* /*t*/, float /*offsetY*/, float /*offsetX*/,
                                 bool /*hasCollider*/) {}
};
