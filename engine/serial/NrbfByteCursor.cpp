/*
 * Decodes integers, strings and primitive values from a byte span while moving one offset forward.
 * Fixed-size reads go through LittleEndian, and strings and chars check their own length, so the
 * bounds are tested before bytes are touched. Input that does not fit ends in Fail, which throws
 * and so abandons the whole read.
 */
#include "engine/serial/NrbfByteCursor.h"

#include <string_view>

#include "engine/serial/Utf8.h"

namespace engine::nrbf {

// Reports the offset reached so far; for a rejected string that is the byte after its length
// prefix, since the text is not consumed until it has passed the checks.
void ByteCursor::Fail(const std::string& what) const {
  throw StreamError("offset " + std::to_string(offset_) + ": " + what);
}

// Tests the whole size first, so a failed read leaves the offset where it was. The bytes 01 02
// read as 0x0201.
std::uint64_t ByteCursor::LittleEndian(std::size_t size) {
  if (Remaining() < size) Fail("unexpected end of stream");
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
  offset_ += size;
  return value;
}

std::uint8_t ByteCursor::U8() { return static_cast<std::uint8_t>(LittleEndian(1)); }
std::uint16_t ByteCursor::U16() { return static_cast<std::uint16_t>(LittleEndian(2)); }
std::uint32_t ByteCursor::U32() { return static_cast<std::uint32_t>(LittleEndian(4)); }
std::uint64_t ByteCursor::U64() { return LittleEndian(8); }

std::string ByteCursor::String(std::size_t maxBytes) {
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    const std::uint8_t byte = U8();
    // The fifth byte may add only bits 28 to 30: the mask refuses larger values and a further
    // continuation bit, which keeps the length below 2^31 and ends the loop.
    if (i == 4 && (byte & 0xF8) != 0) Fail("bad string length");
    // The bytes AC 02 give 0x2C | 2 << 7 = 300.
    length |= std::uint32_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80) == 0) break;
  }
  // Both checks come before the copy, so a bogus length causes no allocation.
  if (length > maxBytes) Fail("string of " + std::to_string(length) + " bytes exceeds the limit");
  if (length > Remaining()) Fail("unexpected end of stream in a string");
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  if (!Utf8::IsValid(text)) Fail("string is not valid UTF-8");
  offset_ += length;
  return text;
}

Primitive ByteCursor::ReadPrimitive(PrimitiveType type, std::size_t maxStringBytes) {
  switch (type) {
    case PrimitiveType::Boolean:
      return Primitive::Boolean(U8() != 0);
    case PrimitiveType::Byte:
      return Primitive::Unsigned(type, U8());
    case PrimitiveType::SByte:
      return Primitive::Signed(type, static_cast<std::int8_t>(U8()));
    case PrimitiveType::Int16:
      return Primitive::Signed(type, static_cast<std::int16_t>(U16()));
    case PrimitiveType::UInt16:
      return Primitive::Unsigned(type, U16());
    case PrimitiveType::Int32:
      return Primitive::Signed(type, I32());
    case PrimitiveType::UInt32:
      return Primitive::Unsigned(type, U32());
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return Primitive::Signed(type, I64());
    case PrimitiveType::UInt64:
      return Primitive::Unsigned(type, U64());
    // Floating-point values are passed on as their raw bits, not converted to a number.
    case PrimitiveType::Single:
      return Primitive::Unsigned(type, U32());
    case PrimitiveType::Double:
      return Primitive::Unsigned(type, U64());
    case PrimitiveType::Char: {
      // Peeks at the lead byte to learn the sequence length, then rewinds so the checks below
      // cover the sequence as a whole.
      const std::size_t start = offset_;
      const std::uint8_t lead = U8();
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      offset_ = start;
      if (Remaining() < length) Fail("unexpected end of stream in a char");
      const std::string_view sequence(reinterpret_cast<const char*>(bytes_.data() + start), length);
      if (Utf8::SequenceLength(sequence) != length) Fail("char is not valid UTF-8");
      // The mask strips the length marker from the lead byte: for E2 82 AC it is 0x0F, leaving 2,
      // and the two 6-bit steps give 0x20AC.
      std::uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
      for (std::size_t i = 1; i < length; ++i) codePoint = (codePoint << 6) | (bytes_[start + i] & 0x3Fu);
      offset_ += length;
      return Primitive::Char(codePoint);
    }
    case PrimitiveType::Decimal:
      return Primitive::Decimal(String(maxStringBytes));
    case PrimitiveType::Null:
    case PrimitiveType::String:
      break;
  }
  Fail("primitive type " + std::to_string(static_cast<int>(type)) + " cannot hold a value");
}

}  // namespace engine::nrbf
