/*
 * Keeps one process-wide list of layer names, whose positions serve as sort keys. It starts as
 * just "Default" and is replaced as a whole by Set, directly or after loading the asset.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) { Names() = std::move(names); }

bool SortingLayers::LoadFromAssets() {
  auto text = Resources::ReadFile((Paths::assetsDir() / "render" / "sorting_layers.json").string());
  JsonDocument doc;
  if (!text || !ParseJson(*text, doc) || !doc.IsArray()) {
    Log::Warning("render/sorting_layers.json missing or not a list; using \"Default\" only");
    return false;
  }
  std::vector<std::string> names;
  // Entries that aren't strings are skipped and take no index, so later names move up.
  for (const JsonValue& v : doc.GetArray())
    if (v.IsString()) names.emplace_back(v.GetString());
  Set(std::move(names));
  return true;
}

// With the list "Back", "Default", "Front", the name "Front" gives 2 and an unknown name gives 1.
int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  int fallback = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
    if (names[i] == "Default") fallback = static_cast<int>(i);
  }
  return fallback;
}

}  // namespace engine
