#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The lines of a text at a pixel size: split at line feeds (carriage returns dropped) and, when maxWidth is
// above 0, wrapped at spaces so that each line fits that many pixels where it can (a word wider than that
// keeps a line of its own).
std::vector<std::string> TextLines(std::string_view text, int pixelSize, bool bold, float maxWidth);

}  // namespace engine
