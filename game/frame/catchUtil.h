#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Kind of a caught exception.
enum class exMsg { DEFAULT = 0, ONLINE = 1 };

// The game's logging hooks. Silent in a release build; a developer build (or the environment
// variable MORVO_DEV_LOG=1) routes them to the engine's log. Safe to call from any thread.
class catchUtil {
 public:
  static void log(std::string_view text);
  static void logError(std::string_view text);
  static void logWarning(std::string_view text);
  // The sink of a caught exception, with its kind and origin ("online@Start").
  static void catchManager(const std::exception& ex, exMsg exMsgIndex, std::string_view invokedFrom);

  // The text cut into whole pieces of chunkSize characters joined by "\n" (a shorter tail is dropped).
  static std::string Split(std::string_view str, int chunkSize);
  static std::vector<std::string> SplitEnum(std::string_view str, int chunkSize);

  // Turns the developer log on or off (tests, the developer screens).
  static void SetDeveloperLog(bool on);
  static bool developerLog();

  // Overlay state; the hooks never change it.
  static inline std::string logMsgAll;
  static inline int exceptionTotal = 0;
  static inline int errorTotal = 0;
  static inline int warningTotal = 0;
  static inline int exceptionLevel = 0;
};

}  // namespace common
