#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests (OpenSSL EVP) as 32 lower-case hexadecimal digits.
class Md5 {
 public:
  static std::string Hex(std::span<const std::uint8_t> bytes);
  static std::string Hex(std::string_view text);
};

}  // namespace engine
