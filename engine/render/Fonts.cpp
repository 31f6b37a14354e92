/*
 * Opens fonts on demand and turns text into images, keeping both for reuse in one process-wide
 * state. Measure and Render get their font from FontFor, which starts SDL_ttf if needed. Rendered
 * text sits in a list ordered by last use, which drops its oldest entry when it grows past the
 * limit.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;
constexpr size_t kCacheLimit = 256;

struct FontKey {
  int size;
  bool bold;
  auto operator<=>(const FontKey&) const = default;
};

struct State {
  bool initialised = false;
  std::string dir = "/usr/share/fonts/truetype/dejavu";
  std::map<FontKey, TTF_Font*> fonts;
  // Most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<TextImage>>> cache;
};
State& S() {
  static State s;
  return s;
}

// Sizes are clamped before the lookup, so 600 and 512 share one font.
TTF_Font* FontFor(int size, bool bold) {
  State& s = S();
  if (!s.initialised && !Fonts::Init()) return nullptr;
  size = std::clamp(size, kMinPixelSize, kMaxPixelSize);
  const FontKey key{size, bold};
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  const std::string path = s.dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) Log::Error("font " + path + ": " + TTF_GetError());
  // A failed open is stored as null too, so the same font is not tried and logged again on each
  // call.
  s.fonts[key] = font;
  return font;
}

}  // namespace

bool Fonts::Init() {
  State& s = S();
  if (s.initialised) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    return false;
  }
  s.initialised = true;
  return true;
}

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes after the loop. A later
// FontFor starts the library again.
void Fonts::Shutdown() {
  State& s = S();
  s.cache.clear();
  for (auto& [key, font] : s.fonts)
    if (font) TTF_CloseFont(font);
  s.fonts.clear();
  if (s.initialised) TTF_Quit();
  s.initialised = false;
}

// Affects fonts opened from now on; those already in the map stay until Shutdown.
void Fonts::SetFontDir(std::string dir) { S().dir = std::move(dir); }

Vec2 Fonts::Measure(std::string_view utf8, int pixelSize, bool bold) {
  TTF_Font* font = FontFor(pixelSize, bold);
  if (!font || utf8.empty()) return {};
  int w = 0, h = 0;
  const std::string text(utf8);
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<TextImage> Fonts::Render(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return nullptr;
  State& s = S();
  // The key joins size, weight and text: "Hi" in bold at 24 is "24b:Hi".
  std::string key = std::to_string(pixelSize) + (bold ? "b:" : ":") + std::string(utf8);
  for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
    if (it->first == key) {
      // splice moves the entry to the front without copying it, and the iterator stays valid for
      // the return.
      s.cache.splice(s.cache.begin(), s.cache, it);
      return it->second;
    }
  }
  TTF_Font* font = FontFor(pixelSize, bold);
  if (!font) return nullptr;
  const std::string text(utf8);
  auto result = std::make_shared<TextImage>();
  // Drawn in white, so multiplying by a colour later yields exactly that colour.
  result->image = ImageFromSurface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (result->image.empty()) return nullptr;
  s.cache.emplace_front(std::move(key), result);
  // Dropping an entry releases just the cache's reference; a caller still holding the image keeps
  // it alive.
  if (s.cache.size() > kCacheLimit) s.cache.pop_back();
  return result;
}

}  // namespace engine
