#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The consent marker file: its existence means the player gave consent.
class ConsentMarker {
 public:
  static constexpr std::string_view kFileName = "gdpr.bin";
  static constexpr std::string_view kConsentText = "1";

  // The one-object stream written for a text (header, one BinaryObjectString, MessageEnd);
  // 25 bytes for the consent text.
  static std::vector<std::uint8_t> StreamOf(std::string_view text);
};
