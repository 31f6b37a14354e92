#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
// "MiddleCenter" and the like; false when unknown.
bool TextAlignmentFromName(std::string_view name, TextAlignment& out);

// Text in its rectangle: fontSize is the height of a line in canvas units; lines break at '\n' and, with
// wrap, at spaces to fit the rectangle's width. Lines that do not fit the height still draw (overflow).
// Not a raycast target unless asked.
class UiText : public Graphic {
 public:
  std::string text;
  int fontSize = 28;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;

  UiText() { raycastTarget = false; }
  void DrawGraphic(const UiDrawContext& context, const LayoutBox& box) override;

 private:
  const std::vector<std::string>& Lines(int pixelSize, float width);

  struct LineCache {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    float width = -1;
    std::vector<std::string> lines;
  } cache_;
};

}  // namespace engine
