/*
 * Hashes a byte span in one OpenSSL call and spells the digest in hexadecimal, high nibble first;
 * the text overload views its characters as bytes and takes the same path.
 */
#include "engine/serial/Md5.h"

#include <openssl/evp.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // A failed digest gives an empty string, which a successful one cannot produce.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
    Log::Error("Md5@Hex: the digest failed");
    return {};
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

std::string Md5::Hex(std::string_view text) {
  return Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
