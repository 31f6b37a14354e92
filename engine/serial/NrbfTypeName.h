#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

struct QualifiedTypeName;

// A .NET type name as class records and member types carry it:
// "System.Collections.Generic.Dictionary`2[[Key, Lib, Version=...],[System.Int32, mscorlib, ...]]",
// "Outer+Inner", "Element[]". Nested types keep their "+" inside `name`.
struct TypeName {
  std::string name;
  std::vector<QualifiedTypeName> arguments;  // generic arguments
  std::string arraySuffix;                   // "", "[]", "[][]", "[,]", ...

  static std::optional<TypeName> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const TypeName&) const;
};

// A type name with the full name of its library ("Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
// the library is empty when the text gave none.
struct QualifiedTypeName {
  TypeName type;
  std::string assembly;

  static std::optional<QualifiedTypeName> Parse(std::string_view text);
  std::string ToString() const;
  bool operator==(const QualifiedTypeName&) const = default;
};

// "Lib" of "Lib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
std::string_view SimpleLibraryName(std::string_view fullName);

}  // namespace engine::nrbf
