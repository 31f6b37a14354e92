#include "engine/serial/NrbfValue.h"

#include <bit>
#include <utility>

#include "engine/serial/NrbfObject.h"

namespace engine::nrbf {

Primitive Primitive::Boolean(bool value) { return Primitive{PrimitiveType::Boolean, value ? 1u : 0u, {}}; }

Primitive Primitive::Int32(std::int32_t value) { return Signed(PrimitiveType::Int32, value); }

Primitive Primitive::Int64(std::int64_t value) { return Signed(PrimitiveType::Int64, value); }

Primitive Primitive::Signed(PrimitiveType type, std::int64_t value) {
  return Primitive{type, static_cast<std::uint64_t>(value), {}};
}

Primitive Primitive::Unsigned(PrimitiveType type, std::uint64_t value) { return Primitive{type, value, {}}; }

Primitive Primitive::Double(double value) {
  return Primitive{PrimitiveType::Double, std::bit_cast<std::uint64_t>(value), {}};
}

Primitive Primitive::Single(float value) {
  return Primitive{PrimitiveType::Single, std::bit_cast<std::uint32_t>(value), {}};
}

Primitive Primitive::Char(std::uint32_t codePoint) { return Primitive{PrimitiveType::Char, codePoint, {}}; }

Primitive Primitive::Decimal(std::string text) { return Primitive{PrimitiveType::Decimal, 0, std::move(text)}; }

std::optional<bool> Primitive::AsBoolean() const {
  if (type != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;
}

std::optional<std::int32_t> Primitive::AsInt32() const {
  if (type != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> Primitive::AsInt64() const {
  if (type != PrimitiveType::Int64) return std::nullopt;
  return static_cast<std::int64_t>(bits);
}

std::optional<double> Primitive::AsDouble() const {
  if (type == PrimitiveType::Double) return std::bit_cast<double>(bits);
  if (type == PrimitiveType::Single) return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
  return std::nullopt;
}

Value::Value(Primitive primitive) : kind_(Kind::Primitive), primitive_(std::move(primitive)) {}

Value::Value(const Object& object) : kind_(Kind::Object), object_(&object) {}

Value Value::Reference(std::int32_t id) {
  Value value;
  value.kind_ = Kind::Reference;
  value.referenceId_ = id;
  return value;
}

std::optional<bool> Value::AsBoolean() const {
  if (kind_ != Kind::Primitive) return std::nullopt;
  return primitive_.AsBoolean();
}

std::optional<std::int32_t> Value::AsInt32() const {
  if (kind_ != Kind::Primitive) return std::nullopt;
  return primitive_.AsInt32();
}

std::optional<std::int64_t> Value::AsInt64() const {
  if (kind_ != Kind::Primitive) return std::nullopt;
  return primitive_.AsInt64();
}

std::optional<std::string_view> Value::AsString() const {
  if (kind_ != Kind::Object || object_->GetKind() != Object::Kind::String) return std::nullopt;
  return std::string_view(object_->Text());
}

void Value::Resolve(const Object& object) {
  kind_ = Kind::Object;
  object_ = &object;
}

}  // namespace engine::nrbf
