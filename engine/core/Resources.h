#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text resources of the application by name: assets/resources/<name> with ".json", ".txt" or no
// extension ("Texts/tutorials" -> assets/resources/Texts/tutorials.txt). Missing gives nullopt.
class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view name);
  // Reads a whole file; nullopt when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& path);
  // True when a name stays inside the resources folder (no "..", no absolute path).
  static bool IsSafeName(std::string_view name);
};

}  // namespace engine
