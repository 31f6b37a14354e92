#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfTypes.h"
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// The shape of an array: element type, kind and dimensions.
struct ArrayShape {
  MemberType elementType;
  BinaryArrayType arrayType = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // one per dimension for the offset kinds, else empty
};

// One object of a graph: a class instance (members by name), an array (elements in row-major order)
// or a string. Objects live in their Graph, which hands out references to them.
class Object {
 public:
  enum class Kind : std::uint8_t { Class, Array, String };

  Object(std::shared_ptr<const ClassLayout> layout, bool valueType);
  Object(ArrayShape shape, std::size_t elementCount);
  explicit Object(std::string text);

  Kind GetKind() const { return kind_; }
  // The id the object had in the stream it was read from; 0 for objects made in memory.
  std::int32_t Id() const { return id_; }
  void SetId(std::int32_t id) { id_ = id; }
  // A value-type object is written inline wherever it is used; others are written once and referenced.
  bool IsValueType() const { return valueType_; }

  // Class instances.
  const ClassLayout& Layout() const { return *layout_; }
  const std::shared_ptr<const ClassLayout>& SharedLayout() const { return layout_; }
  const std::string& ClassName() const { return layout_->name; }
  const Value* Member(std::string_view name) const;
  bool SetMember(std::string_view name, Value value);

  // Arrays.
  const ArrayShape& Shape() const { return shape_; }

  // Strings.
  const std::string& Text() const { return text_; }

  // Members of a class instance in layout order, or elements of an array.
  std::span<const Value> Values() const { return values_; }
  std::span<Value> MutableValues() { return values_; }
  void Set(std::size_t index, Value value);

 private:
  Kind kind_;
  std::int32_t id_ = 0;
  bool valueType_ = false;
  std::shared_ptr<const ClassLayout> layout_;
  ArrayShape shape_;
  std::string text_;
  std::vector<Value> values_;
};

}  // namespace engine::nrbf
