/*
 * Appends primitive values and strings to the end of a byte vector. Numbers go out lowest byte
 * first at the width their type fixes, floating-point ones as raw bits; decimals take the
 * length-prefixed string path and chars become UTF-8.
 */
#include "engine/serial/NrbfByteSink.h"

#include "engine/serial/Utf8.h"

namespace engine::nrbf {

void ByteSink::LittleEndian(std::uint64_t value, int size) {
  // Bits above the given size are dropped: 0x0201 at size 2 goes out as 01 02.
  for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteSink::String(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Sends seven bits at a time, lowest first, with the top bit saying that more follow: 300 goes
  // out as AC 02. A length below 0x80 takes a single byte.
  while (length >= 0x80) {
    U8(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  U8(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteSink::WritePrimitive(const Primitive& value) {
  switch (value.type) {
    case PrimitiveType::Boolean:
      // Any nonzero bits are normalised to 1.
      U8(value.bits != 0 ? 1 : 0);
      return;
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      LittleEndian(value.bits, 1);
      return;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      LittleEndian(value.bits, 2);
      return;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      LittleEndian(value.bits, 4);
      return;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      LittleEndian(value.bits, 8);
      return;
    case PrimitiveType::Char: {
      const std::string encoded = Utf8::Encode(static_cast<std::uint32_t>(value.bits));
      bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
      return;
    }
    case PrimitiveType::Decimal:
      String(value.text);
      return;
    case PrimitiveType::Null:
    case PrimitiveType::String:
      return;  // the writer never hands these over
  }
}

}  // namespace engine::nrbf
