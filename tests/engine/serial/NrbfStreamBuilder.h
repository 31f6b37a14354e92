/*
 * Appends little-endian numbers, texts and whole records to one byte vector through calls that
 * return the builder, so a test spells out a stream in reading order. Record helpers write their
 * leading type byte themselves, except ClassInfo, which needs the caller to put the type byte
 * before it and the member types after it.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Assembles [MS-NRBF] bytes by hand for the tests, independently of the writer.
class NrbfStreamBuilder {
 public:
  NrbfStreamBuilder& U8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  NrbfStreamBuilder& Bytes(std::initializer_list<std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values);
    return *this;
  }
  NrbfStreamBuilder& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
  NrbfStreamBuilder& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
  NrbfStreamBuilder& I64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
  NrbfStreamBuilder& U64(std::uint64_t value) { return Little(value, 8); }
  // A LengthPrefixedString (one length byte is enough for the tests' texts).
  NrbfStreamBuilder& Str(std::string_view text) {
    // The length has to stay below 128: from there on the format sets the top bit to announce a
    // further length byte, which is not written here.
    U8(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  NrbfStreamBuilder& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  NrbfStreamBuilder& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
  NrbfStreamBuilder& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
  NrbfStreamBuilder& Reference(std::int32_t id) { return U8(9).I32(id); }
  NrbfStreamBuilder& Null() { return U8(10); }
  NrbfStreamBuilder& End() { return U8(11); }
  // ClassInfo: id, name, member count and names.
  NrbfStreamBuilder& ClassInfo(std::int32_t id, std::string_view name,
                               std::initializer_list<std::string_view> members) {
    I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
    for (const std::string_view member : members) Str(member);
    return *this;
  }

  const std::vector<std::uint8_t>& Get() const { return bytes_; }

 private:
  NrbfStreamBuilder& Little(std::uint64_t value, int size) {
    // Lowest byte first: 305 is 0x131, so four bytes come out as 31 01 00 00.
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};
