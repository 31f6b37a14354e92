/*
 * Finds sprites by name, caches them for the whole process and makes their pixels. An SVG sprite
 * is created from its size alone and rasterised at the first call of image(), while a PNG is
 * decoded during the lookup because its size comes from its pixels. Optional settings are read
 * once, before the first sprite that needs them is built, and are dropped together with the cache.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {

Sprite::Sprite(std::string name, std::string path, Vec2 sizeInUnits, Vec2 pivot, double rasterScale)
    : name_(std::move(name)), path_(std::move(path)), size_(sizeInUnits), pivot_(pivot), rasterScale_(rasterScale) {}

// size_ is computed from image before image_ takes it over. Members are initialised in declaration
// order, so size_ must stay declared above image_.
Sprite::Sprite(std::string name, Image image, float pixelsPerUnit, Vec2 pivot)
    : name_(std::move(name)),
      size_{static_cast<float>(image.width) / pixelsPerUnit, static_cast<float>(image.height) / pixelsPerUnit},
      pivot_(pivot),
      image_(std::move(image)),
      loaded_(true) {}

const Image& Sprite::image() const {
  if (!loaded_) {
    // Set before loading, so a file that fails is tried and logged once, not at each draw.
    loaded_ = true;
    if (path_.ends_with(".svg"))
      image_ = RasterizeSvgFile(path_, rasterScale_);
    else
      image_ = LoadImageFile(path_);
    if (image_.empty()) Log::Warning("sprite " + name_ + ": no pixels from " + path_);
  }
  return image_;
}

namespace {
struct Library {
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  JsonDocument settings;
  bool settingsRead = false;
  double rasterScale = 1;
};
Library& TheLibrary() {
  static Library library;
  return library;
}

// The flag is set even when the file is missing or invalid, so it isn't read again until Clear.
// The returned pointer points into the library's document and must not be kept across Clear.
const JsonValue* SettingsFor(std::string_view name) {
  Library& lib = TheLibrary();
  if (!lib.settingsRead) {
    lib.settingsRead = true;
    auto text = Resources::ReadFile((Paths::assetsDir() / "sprites" / "sprites.json").string());
    if (text && !ParseJson(*text, lib.settings)) Log::Warning("sprites/sprites.json is not valid JSON");
  }
  if (!lib.settings.IsObject()) return nullptr;
  return JsonMember(lib.settings, std::string(name).c_str());
}
}  // namespace

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
  Library& lib = TheLibrary();
  // Only successful lookups are cached; a name that failed is looked up, and logged, again on the
  // next call.
  if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second;
  if (!Resources::IsSafeName(name)) return nullptr;
  const std::filesystem::path base = Paths::assetsDir() / "sprites" / std::string(name);
  float ppu = kDefaultPixelsPerUnit;
  Vec2 pivot{0.5f, 0.5f};
  if (const JsonValue* s = SettingsFor(name)) {
    // The value is a divisor below, so zero and negative settings leave the default in place.
    if (auto v = JsonNumber(*s, "pixelsPerUnit"); v && *v > 0) ppu = static_cast<float>(*v);
    if (const JsonValue* p = JsonMember(*s, "pivot"))
      if (auto v = JsonToVec2(*p)) pivot = *v;
  }
  std::shared_ptr<Sprite> sprite;
  std::error_code ec;
  // An SVG wins over a PNG of the same name, and one whose size can't be read gives no sprite even
  // if the PNG exists. At 100 pixels per unit, a 200 x 50 picture becomes 2 x 0.5 units.
  if (std::filesystem::is_regular_file(base.string() + ".svg", ec)) {
    double w = 0, h = 0;
    const std::string path = base.string() + ".svg";
    if (SvgSize(path, w, h))
      sprite = std::make_shared<Sprite>(std::string(name), path,
                                        Vec2{static_cast<float>(w) / ppu, static_cast<float>(h) / ppu}, pivot,
                                        lib.rasterScale);
  } else if (std::filesystem::is_regular_file(base.string() + ".png", ec)) {
    Image image = LoadImageFile(base.string() + ".png");
    if (!image.empty()) sprite = std::make_shared<Sprite>(std::string(name), std::move(image), ppu, pivot);
  }
  if (!sprite) {
    Log::Warning("no sprite \"" + std::string(name) + "\"");
    return nullptr;
  }
  lib.sprites.emplace(std::string(name), sprite);
  return sprite;
}

// Sprites still held by components live on through their shared pointers; later lookups build new
// ones and read the settings again.
void Sprites::Clear() {
  Library& lib = TheLibrary();
  lib.sprites.clear();
  lib.settingsRead = false;
  lib.settings.SetNull();
}

// Each SVG sprite stores the scale at creation, so those already cached keep their old one.
void Sprites::SetRasterScale(double scale) { TheLibrary().rasterScale = scale > 0 ? scale : 1; }

bool ReadField(std::shared_ptr<Sprite>& out, const JsonValue& v, LoadContext&) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!v.IsString()) return false;
  // An unknown name leaves out null but still counts as a readable value; only a wrong JSON type
  // is refused.
  out = Sprites::Get(v.GetString());
  return true;
}

}  // namespace engine
