#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/NrbfTypes.h"

namespace engine::nrbf {

class Object;

// One primitive value with its type. Integers keep their value in `bits` (signed ones sign-extended),
// Single and Double their IEEE bits, Char its code point, DateTime and TimeSpan their raw 64 bits;
// Decimal keeps its text.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;
  std::string text;

  static Primitive Boolean(bool value);
  static Primitive Int32(std::int32_t value);
  static Primitive Int64(std::int64_t value);
  static Primitive Signed(PrimitiveType type, std::int64_t value);
  static Primitive Unsigned(PrimitiveType type, std::uint64_t value);
  static Primitive Double(double value);
  static Primitive Single(float value);
  static Primitive Char(std::uint32_t codePoint);
  static Primitive Decimal(std::string text);

  // Each answers only for a value of exactly that type.
  std::optional<bool> AsBoolean() const;
  std::optional<std::int32_t> AsInt32() const;
  std::optional<std::int64_t> AsInt64() const;
  std::optional<double> AsDouble() const;

  bool operator==(const Primitive&) const = default;
};

// A member's or an element's value: null, a primitive, or an object (class instance, array or string).
class Value {
 public:
  enum class Kind : std::uint8_t { Null, Primitive, Object, Reference };

  Value() = default;
  explicit Value(Primitive primitive);
  explicit Value(const Object& object);
  // An unresolved reference by object id; only the reader makes these, and resolves them before it returns.
  static Value Reference(std::int32_t id);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  const Primitive* AsPrimitive() const { return kind_ == Kind::Primitive ? &primitive_ : nullptr; }
  const Object* AsObject() const { return kind_ == Kind::Object ? object_ : nullptr; }
  std::int32_t ReferenceId() const { return referenceId_; }

  std::optional<bool> AsBoolean() const;
  std::optional<std::int32_t> AsInt32() const;
  std::optional<std::int64_t> AsInt64() const;
  // The text of a string object.
  std::optional<std::string_view> AsString() const;

  void Resolve(const Object& object);

 private:
  Kind kind_ = Kind::Null;
  Primitive primitive_;
  const Object* object_ = nullptr;
  std::int32_t referenceId_ = 0;
};

}  // namespace engine::nrbf
