#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// Shared helpers: text fitting, font scale, the parking position of idle objects and the internet check.
class Utils {
 public:
  // Where pooled and pre-made objects wait while idle, far outside the play field.
  static constexpr engine::Vec3 resetPosition{-50, -50, 0};
  static inline bool hasInternetConnection = false;

  // originalSize scaled by the screen height over 2560, rounded half to even.
  static int GetFontScale(int originalSize);
  static int GetFontScale(int originalSize, float screenHeight);
  // Longer than maxSize characters: the first maxSize - 3 and "...".
  static std::string FitLongStr(std::string_view name, int maxSize);
  // The first word fitted to 10 characters (the whole name when it has no blank after its start).
  static std::string FitFirstName(std::string_view name);
  static bool HasInternetConnection() { return hasInternetConnection; }
  // True when connected; otherwise queues the "No Internet" pop-up and answers false.
  static bool CheckInternetPresent();
  // A connectivity source reports here (type > 0: connected).
  static void ConnectivityDelegateCB(int type);
  static void CheckBann() {}
  static void UpdateConnection() {}
  // "3 Days", "5 Hours", "12 Minutes" or "40 Seconds" from now to the target.
  static std::string GetRemainingTime(std::chrono::system_clock::time_point targetTime);
  static std::string GetRemainingTime(std::chrono::system_clock::time_point targetTime,
                                      std::chrono::system_clock::time_point now);

 private:
  static engine::Routine OnInternetChanged();
};
