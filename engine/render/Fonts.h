#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"

namespace engine {

// A line of text rasterised at a pixel size, kept while anyone holds it.
struct TextImage {
  Image image;
  GpuTexture texture;
};

// DejaVu fonts through SDL2_ttf: regular and bold, opened per pixel size on demand. Rendered lines
// are cached by (text, size, bold).
class Fonts {
 public:
  static bool Init();
  static void Shutdown();
  // White text on transparent; colour is applied when drawing. nullptr for empty text or no font.
  static std::shared_ptr<TextImage> Render(std::string_view utf8, int pixelSize, bool bold = false);
  // Size in pixels of a line without rendering it.
  static Vec2 Measure(std::string_view utf8, int pixelSize, bool bold = false);
  // Where the fonts are looked for (a folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf).
  static void SetFontDir(std::string dir);
};

}  // namespace engine
