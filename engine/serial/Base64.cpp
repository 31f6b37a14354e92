/*
 * Turns bytes into Base64 text and back, treating three bytes as a 24-bit group of four 6-bit
 * indexes into the alphabet. Encoding looks characters up in the alphabet; decoding uses an
 * inverse table built from the same string at compile time, so the two directions cannot drift
 * apart. Decoding gives up with nullopt as soon as a character or the padding does not fit.
 */
#include "engine/serial/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Bytes outside the alphabet, '=' included, stay kInvalid, so misplaced padding fails the same
// lookup as a foreign character.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += kAlphabet[(group >> 6) & 0x3F];
    text += kAlphabet[group & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The absent low bytes count as zero: a lone 0xFF gives the sextets 63 and 48, hence "/w==".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::size_t padding = 0;
    if (last) {
      if (text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    }
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4 - padding; ++k) {
      const std::uint8_t sextet = kDecodeTable[static_cast<std::uint8_t>(text[i + k])];
      if (sextet == kInvalid) return std::nullopt;
      group |= std::uint32_t{sextet} << (18 - 6 * k);
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    // One byte needs 8 of the 12 bits read, and the other 4 are fill: "/x==" leaves 0x1000 in the
    // low bits and is refused, while "/w==" yields 0xFF.
    if (padding == 2) {
      if ((group & 0xFFFF) != 0) return std::nullopt;  // fill bits must be zero
    } else {
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      if (padding == 1) {
        if ((group & 0xFF) != 0) return std::nullopt;
      } else {
        bytes.push_back(static_cast<std::uint8_t>(group));
      }
    }
  }
  return bytes;
}

}  // namespace engine
