#include "engine/serial/NrbfTypes.h"

#include <utility>

namespace engine::nrbf {

bool IsValuePrimitive(std::uint8_t code) {
  return code >= static_cast<std::uint8_t>(PrimitiveType::Boolean) &&
         code <= static_cast<std::uint8_t>(PrimitiveType::UInt64) && code != 4;
}

bool IsBinaryType(std::uint8_t code) { return code <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray); }

bool IsBinaryArrayType(std::uint8_t code) {
  return code <= static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset);
}

bool HasLowerBounds(BinaryArrayType type) {
  return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
         type == BinaryArrayType::RectangularOffset;
}

MemberType MemberType::Primitive(PrimitiveType type) {
  MemberType member;
  member.binaryType = BinaryType::Primitive;
  member.primitiveType = type;
  return member;
}

MemberType MemberType::String() {
  MemberType member;
  member.binaryType = BinaryType::String;
  return member;
}

MemberType MemberType::Object() { return MemberType{}; }

MemberType MemberType::SystemClass(std::string name) {
  MemberType member;
  member.binaryType = BinaryType::SystemClass;
  member.className = std::move(name);
  return member;
}

MemberType MemberType::Class(std::string name, std::string library) {
  MemberType member;
  member.binaryType = BinaryType::Class;
  member.className = std::move(name);
  member.libraryName = std::move(library);
  return member;
}

MemberType MemberType::ObjectArray() {
  MemberType member;
  member.binaryType = BinaryType::ObjectArray;
  return member;
}

MemberType MemberType::StringArray() {
  MemberType member;
  member.binaryType = BinaryType::StringArray;
  return member;
}

MemberType MemberType::PrimitiveArray(PrimitiveType type) {
  MemberType member;
  member.binaryType = BinaryType::PrimitiveArray;
  member.primitiveType = type;
  return member;
}

std::optional<std::size_t> ClassLayout::IndexOf(std::string_view member) const {
  for (std::size_t i = 0; i < memberNames.size(); ++i) {
    if (memberNames[i] == member) return i;
  }
  return std::nullopt;
}

}  // namespace engine::nrbf
