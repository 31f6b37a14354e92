#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The packaged assets folder (read-only) and the persistent data folder of the application.
class Paths {
 public:
  static const std::filesystem::path& assetsDir();
  static void SetAssetsDir(std::filesystem::path dir);
  // Created on first use.
  static const std::filesystem::path& dataDir();
  static void SetDataDir(std::filesystem::path dir);
  // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else ./<app>-data.
  static std::filesystem::path DefaultDataDir(std::string_view appName);
  // A file name inside the data folder; refuses names that would leave it ("../x", "/etc/x").
  static bool IsPlainFileName(std::string_view name);
};

}  // namespace engine
