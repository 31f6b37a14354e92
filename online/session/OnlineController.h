#pragma once

#include <string>

#include "sdk/GameConfig.h"

// The online layer's start-up. Minimal until the online start-up is built.
class OnlineController {
 public:
  // Certificate check, About version label, version-status download.
  static void InitExtra() {}
  // The SDK configuration in use ("android" or "ios") and its settings; none until the online layer starts.
  static inline std::string platform = "android";
  static inline const GameConfig* gameConfig = nullptr;
  // The once-per-launch cloud-save check.
  static inline bool canCheckCloud = false;
  static inline bool hasCheckCloud = false;
};
