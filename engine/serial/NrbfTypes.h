#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enumerations and type descriptions of the .NET Remoting Binary Format ([MS-NRBF]).
namespace engine::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// A primitive type that can stand as a value in a member or an array (not Null, not String).
bool IsValuePrimitive(std::uint8_t code);
bool IsBinaryType(std::uint8_t code);
bool IsBinaryArrayType(std::uint8_t code);
bool HasLowerBounds(BinaryArrayType type);

// The declared type of a member or of an array's elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitiveType = PrimitiveType::Null;  // Primitive and PrimitiveArray
  std::string className;                              // SystemClass and Class
  std::string libraryName;                            // Class

  static MemberType Primitive(PrimitiveType type);
  static MemberType String();
  static MemberType Object();
  static MemberType SystemClass(std::string name);
  static MemberType Class(std::string name, std::string library);
  static MemberType ObjectArray();
  static MemberType StringArray();
  static MemberType PrimitiveArray(PrimitiveType type);

  bool operator==(const MemberType&) const = default;
};

// Class metadata: its name, library and members. Shared by every object of the class.
struct ClassLayout {
  std::string name;
  std::string libraryName;  // empty for a system class (the core library)
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // one per member, or empty when the stream gave no types

  bool IsSystemClass() const { return libraryName.empty(); }
  bool HasMemberTypes() const { return memberTypes.size() == memberNames.size(); }
  std::optional<std::size_t> IndexOf(std::string_view member) const;

  bool operator==(const ClassLayout&) const = default;
};

}  // namespace engine::nrbf
