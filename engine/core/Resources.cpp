/*
 * Finds and reads text files below the resources folder. LoadText refuses names that fail
 * IsSafeName, then tries the extensions in a fixed order and returns the first file it can read.
 * Nothing is cached, so each call goes back to disk.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Paths.h"

namespace engine {

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  // The <= matters for a trailing slash: "Texts/" reaches start 6, equal to its size, and its
  // empty last part is refused.
  while (start <= name.size()) {
    const size_t end = name.find('/', start);
    const std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Resources::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (!IsSafeName(name)) return std::nullopt;
  const std::filesystem::path base = Paths::assetsDir() / "resources" / std::string(name);
  // Order decides between files of one name: a .json hides a .txt, and the bare name comes last.
  for (const char* ext : {".json", ".txt", ""}) {
    std::filesystem::path p = base;
    p += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) continue;
    if (auto text = ReadFile(p.string())) return text;
  }
  return std::nullopt;
}

}  // namespace engine
