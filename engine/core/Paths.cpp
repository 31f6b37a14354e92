/*
 * Keeps the process-wide assets and data folders. The assets folder is a plain setting, while the
 * data folder is chosen and created when first asked for. SetDataDir clears dataReady, so the next
 * dataDir call prepares the new folder. There is no lock, so folders should be set before other
 * threads use them.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& Assets() {
  static std::filesystem::path dir = "assets";
  return dir;
}
std::filesystem::path& Data() {
  static std::filesystem::path dir;
  return dir;
}
bool dataReady = false;
}  // namespace

const std::filesystem::path& Paths::assetsDir() { return Assets(); }
void Paths::SetAssetsDir(std::filesystem::path dir) { Assets() = std::move(dir); }

const std::filesystem::path& Paths::dataDir() {
  if (!dataReady) {
    if (Data().empty()) Data() = DefaultDataDir("app");
    std::error_code ec;
    std::filesystem::create_directories(Data(), ec);
    if (ec) Log::Error("data folder " + Data().string() + ": " + ec.message());
    // Set even after a failure, so the error is logged once per folder and callers still get the
    // path.
    dataReady = true;
  }
  return Data();
}

void Paths::SetDataDir(std::filesystem::path dir) {
  Data() = std::move(dir);
  dataReady = false;
}

std::filesystem::path Paths::DefaultDataDir(std::string_view appName) {
  // An empty variable counts as unset; joining it would give a path relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / appName;
  return std::filesystem::path(std::string(appName) + "-data");
}

bool Paths::IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace engine
