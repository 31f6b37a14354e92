/*
 * Gathers output in one byte vector that the write methods extend at its end, reducing integers
 * and record types to single bytes on the way.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Little-endian appends in the layouts of [MS-NRBF].
class ByteSink {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void I32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }
  void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
  // A LengthPrefixedString.
  void String(std::string_view text);
  void WritePrimitive(const Primitive& value);

  // Hands out the buffer itself, not a copy, so a caller can move it out; the reference is good
  // only while the sink lives.
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  void LittleEndian(std::uint64_t value, int size);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf
