#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> bytes);
  // Accepts only canonical text (length a multiple of 4, padding only at the end, zero fill bits);
  // anything else answers nullopt.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
