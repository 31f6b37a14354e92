/*
 * Draws text line by line as textured quads. DrawGraphic turns the font size into screen pixels,
 * takes the broken lines from Lines, which keeps its last result, and stacks the rendered images
 * downwards from a top edge set by the alignment.
 */
#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/render/Fonts.h"
#include "engine/ui/ScreenQuad.h"
#include "engine/ui/TextLines.h"

namespace engine {
namespace {

// The order must follow TextAlignment, since the index is cast to it.
constexpr const char* kAlignmentNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

}  // namespace

bool TextAlignmentFromName(std::string_view name, TextAlignment& out) {
  for (int i = 0; i < 9; ++i)
    if (name == kAlignmentNames[i]) {
      out = static_cast<TextAlignment>(i);
      return true;
    }
  return false;
}

const std::vector<std::string>& UiText::Lines(int pixelSize, float width) {
  // Lines are broken again only when one of these four inputs changes; that overwrites the list
  // returned earlier by reference.
  if (cache_.text != text || cache_.pixelSize != pixelSize || cache_.bold != bold || cache_.width != width) {
    cache_.text = text;
    cache_.pixelSize = pixelSize;
    cache_.bold = bold;
    cache_.width = width;
    cache_.lines = TextLines(text, pixelSize, bold, width);
  }
  return cache_.lines;
}

void UiText::DrawGraphic(const UiDrawContext& context, const LayoutBox& box) {
  if (text.empty()) return;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(box.scale.y)));
  if (pixelSize < 2) return;
  const ScreenRect rect = box.screenRect();
  // A fixed sample gives every line the same height, whatever its letters.
  const float lineHeight = Fonts::Measure("Ag", pixelSize, bold).y * lineSpacing;
  if (lineHeight <= 0) return;
  const auto& lines = Lines(pixelSize, wrap ? rect.width() : 0);
  // MiddleRight is 5, which gives column 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // With y up, top is the block's upper edge: three lines of 20 centred on 100 start at 130.
  float top = row == 0 ? rect.yMax : row == 1 ? rect.center().y + blockHeight * 0.5f : rect.yMin + blockHeight;
  const Color tinted = drawnColor();
  for (const std::string& line : lines) {
    if (auto image = Fonts::Render(line, pixelSize, bold)) {
      const float w = static_cast<float>(image->image.width), h = static_cast<float>(image->image.height);
      float left = column == 0 ? rect.xMin : column == 1 ? rect.center().x - w * 0.5f : rect.xMax - w;
      left = std::round(left);
      const float lineTop = std::round(top);
      DrawScreenQuad(context, image->texture.Get(context.renderer, image->image),
                     {left, lineTop - h, left + w, lineTop}, tinted);
    }
    // Lowered even when no image came back, so such a line keeps its space.
    top -= lineHeight;
  }
}

}  // namespace engine
