#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text helpers. Valid means well-formed by RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF.
class Utf8 {
 public:
  static bool IsValid(std::string_view text);
  // Code points in valid text; nullopt for invalid text.
  static std::optional<std::size_t> CodePointCount(std::string_view text);
  // The longest prefix of at most maxCodePoints code points. Invalid text is first cut at its first bad byte.
  static std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);
  // The longest prefix of at most maxBytes bytes that ends on a code-point boundary (same rule for bad bytes).
  static std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);
  // The encoding of one code point; empty for surrogates and values above U+10FFFF.
  static std::string Encode(std::uint32_t codePoint);
  // Length of the well-formed sequence at the start of text, 0 when it is not one.
  static std::size_t SequenceLength(std::string_view text);
};

}  // namespace engine
