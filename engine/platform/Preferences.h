#pragma once

#include <string>
#include <string_view>

namespace engine {

// Persistent key-value preferences in the data folder ("preferences.json"). Every change is written
// at once, safely (temporary file, flush, rename). A damaged file is moved aside and the
// preferences start empty.
class Preferences {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Forgets what was read, so the next use reads the file again (a new data folder, tests).
  static void Reload();
};

}  // namespace engine
