/*
 * Builds the three kinds of object and gives access to their values. Class members and array
 * elements share one vector: a member name is turned into a layout index, which picks the slot.
 */
#include "engine/serial/NrbfObject.h"

#include <utility>

namespace engine::nrbf {

// The layout must not be null. Its size is read through layout_, which is declared before values_
// and so already set, because the parameter has been moved from.
Object::Object(std::shared_ptr<const ClassLayout> layout, bool valueType)
    : kind_(Kind::Class), valueType_(valueType), layout_(std::move(layout)), values_(layout_->memberNames.size()) {}

Object::Object(ArrayShape shape, std::size_t elementCount)
    : kind_(Kind::Array), shape_(std::move(shape)), values_(elementCount) {}

Object::Object(std::string text) : kind_(Kind::String), text_(std::move(text)) {}

const Value* Object::Member(std::string_view name) const {
  if (kind_ != Kind::Class) return nullptr;
  const auto index = layout_->IndexOf(name);
  return index ? &values_[*index] : nullptr;
}

bool Object::SetMember(std::string_view name, Value value) {
  if (kind_ != Kind::Class) return false;
  const auto index = layout_->IndexOf(name);
  if (!index) return false;
  values_[*index] = std::move(value);
  return true;
}

// An index past the end is ignored without telling the caller.
void Object::Set(std::size_t index, Value value) {
  if (index < values_.size()) values_[index] = std::move(value);
}

}  // namespace engine::nrbf
