#pragma once

// The online layer's start-up. Minimal until the online start-up is built.
class OnlineController {
 public:
  // Certificate check, About version label, version-status download.
  static void InitExtra() {}
  // The once-per-launch cloud-save check.
  static inline bool canCheckCloud = false;
  static inline bool hasCheckCloud = false;
};
