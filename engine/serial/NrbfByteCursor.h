#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Raised inside the reader for malformed or over-limit input; the reader turns it into an error result.
class StreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Little-endian reads from a byte span that never run past its end (they raise StreamError instead).
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::uint64_t U64();
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
  // A LengthPrefixedString: 7-bit encoded length (at most 5 bytes), then that many bytes of valid UTF-8.
  std::string String(std::size_t maxBytes);
  // One primitive value of the given type, as [MS-NRBF] lays it out.
  Primitive ReadPrimitive(PrimitiveType type, std::size_t maxStringBytes);

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::uint64_t LittleEndian(std::size_t size);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace engine::nrbf
