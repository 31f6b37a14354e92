/*
 * Keeps its settings in static inline members, so the header alone defines them and every file
 * that includes it shares one copy. Access is not synchronized.
 */
#pragma once

namespace engine {

// Application-wide switches the game sets and the back end honours.
class Application {
 public:
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static bool neverSleep() { return neverSleep_; }
  static void setNeverSleep(bool on) { neverSleep_ = on; }
  static bool isHeadless() { return headless_; }
  static void setHeadless(bool on) { headless_ = on; }
  // Puts back the defaults but leaves headless mode as it was set.
  static void Reset() {
    quitRequested_ = false;
    targetFrameRate_ = 30;
    neverSleep_ = false;
  }

 private:
  static inline bool quitRequested_ = false;
  static inline int targetFrameRate_ = 30;
  static inline bool neverSleep_ = false;
  static inline bool headless_ = false;
};

}  // namespace engine
