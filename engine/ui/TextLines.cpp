/*
 * Splits text into paragraphs at line feeds, then wraps each one greedily by measured width,
 * appending to one shared list. Every paragraph yields at least one line, so empty text gives one
 * empty line and "a\n" gives two.
 */
#include "engine/ui/TextLines.h"

#include "engine/render/Fonts.h"

namespace engine {
namespace {

void Wrap(const std::string& paragraph, int pixelSize, bool bold, float maxWidth, std::vector<std::string>& out) {
  if (maxWidth <= 0 || Fonts::Measure(paragraph, pixelSize, bold).x <= maxWidth) {
    out.push_back(paragraph);
    return;
  }
  std::string line;
  size_t start = 0;
  // The end itself is included, so a trailing space still yields a last, empty word; after the
  // last word, start passes the size and the loop stops.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(start, end - start);
    const std::string candidate = line.empty() ? word : line + " " + word;
    // An empty line takes its word unmeasured, so an overlong word is placed whole instead of
    // being pushed down forever.
    if (!line.empty() && Fonts::Measure(candidate, pixelSize, bold).x > maxWidth) {
      out.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    // Skips the space, which is put back only when words share a line.
    start = end + 1;
  }
  out.push_back(line);
}

}  // namespace

std::vector<std::string> TextLines(std::string_view text, int pixelSize, bool bold, float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    std::string paragraph(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    std::erase(paragraph, '\r');
    Wrap(paragraph, pixelSize, bold, maxWidth, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace engine
