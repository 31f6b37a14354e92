#pragma once

#include "game/frame/SingleInstance.h"

// Minimal until the stalk is built: the two edge flags the wave generator reads.
class TreeController : public SingleInstanceBehaviour<TreeController> {
 public:
  // The stalk is bent beyond +5 / -5.
  static inline bool isMaxRight = false;
  static inline bool isMaxLeft = false;
};
