#pragma once

#include <array>
#include <string>
#include <string_view>

// The lines the game-over screen shows under the score: tips, and every third time a fact.
struct TipsAndFacts {
  static const std::array<std::string_view, 8> tips;
  static const std::array<std::string_view, 25> facts;
  // Breaks a line at spaces into lines of at most `maxChars` characters (a longer word keeps its own line).
  static std::string Wrapped(std::string_view line, size_t maxChars);
};
