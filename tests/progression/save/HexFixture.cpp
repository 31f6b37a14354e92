/*
 * Turns an annotated text file into raw bytes, one line at a time, and gives up with an empty
 * result at the first thing it can't parse.
 */
#include "tests/progression/save/HexFixture.h"

#include <cctype>
#include <fstream>
#include <sstream>

std::vector<std::uint8_t> LoadHexFixture(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::uint8_t> bytes;
  std::string line;
  while (std::getline(in, line)) {
    // Declared per line, so a digit pair may be split by spaces but not by a line break.
    std::string digits;
    for (std::size_t i = 0; i < line.size() && line[i] != '#'; ++i) {
      const char c = line[i];
      if (c == '"') {
        const std::size_t end = line.find('"', i + 1);
        if (end == std::string::npos) return {};
        bytes.insert(bytes.end(), line.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                     line.begin() + static_cast<std::ptrdiff_t>(end));
        // Jumps to the closing quote, so a # inside quotes is text, not a comment.
        i = end;
      } else if (std::isxdigit(static_cast<unsigned char>(c))) {
        digits += c;
        if (digits.size() == 2) {
          bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
          digits.clear();
        }
      } else if (!std::isspace(static_cast<unsigned char>(c))) {
        return {};
      }
    }
    // An odd digit left over would shift the meaning of the line, so the whole fixture is refused.
    if (!digits.empty()) return {};
  }
  return bytes;
}
