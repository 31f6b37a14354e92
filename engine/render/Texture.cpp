/*
 * Loads named textures from the resources folder and shares them through a process-wide cache. A
 * lookup goes from the cache to the name check and then to disk, and only a texture with pixels is
 * stored, so a failed name is tried and logged again next time.
 */
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Loaded() {
  static std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  return textures;
}

// The PNG is preferred when both files exist. An empty image stands for "not found", which the
// caller tests.
Image LoadPixels(const std::filesystem::path& base) {
  std::error_code ec;
  const std::string png = base.string() + ".png";
  if (std::filesystem::is_regular_file(png, ec)) return LoadImageFile(png);
  const std::string svg = base.string() + ".svg";
  if (std::filesystem::is_regular_file(svg, ec)) return RasterizeSvgFile(svg, 1.0);
  return {};
}

}  // namespace

std::shared_ptr<Texture> Textures::Get(std::string_view name) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  if (name.empty() || !Resources::IsSafeName(name)) {
    Log::Warning("bad texture name \"" + std::string(name) + "\"");
    return nullptr;
  }
  Image image = LoadPixels(Paths::assetsDir() / "resources" / std::string(name));
  if (image.empty()) {
    Log::Warning("no texture \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(std::string(name), std::move(image));
  loaded.emplace(std::string(name), texture);
  return texture;
}

// Drops only the cache's references; textures still in use stay alive until their last holder lets
// go.
void Textures::Clear() { Loaded().clear(); }

bool ReadField(std::shared_ptr<Texture>& out, const JsonValue& v, LoadContext&) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!v.IsString()) return false;
  // A missing texture still reads as success with null, so only a wrong JSON type is refused.
  out = Textures::Get(v.GetString());
  return true;
}

}  // namespace engine
