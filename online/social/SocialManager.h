#pragma once

// Social sign-in. Minimal until social sign-in is built.
class SocialManager {
 public:
  static inline bool isSolvaneInitialized = false;
  static void InitSolvane() {}
};
