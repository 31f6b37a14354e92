/*
 * Stores the objects of a graph and finds them by id. Each object gets its own heap allocation, so
 * references handed out by the Add methods stay good while the vector grows. Adding does not make
 * an object findable: that takes a later RegisterId.
 */
#include "engine/serial/NrbfGraph.h"

#include <utility>

namespace engine::nrbf {

Object& Graph::AddClass(std::shared_ptr<const ClassLayout> layout, bool valueType) {
  return *objects_.emplace_back(std::make_unique<Object>(std::move(layout), valueType));
}

Object& Graph::AddArray(MemberType elementType, std::size_t length) {
  ArrayShape shape;
  shape.elementType = std::move(elementType);
  shape.lengths = {static_cast<std::int32_t>(length)};
  return AddArray(std::move(shape), length);
}

Object& Graph::AddArray(ArrayShape shape, std::size_t elementCount) {
  return *objects_.emplace_back(std::make_unique<Object>(std::move(shape), elementCount));
}

Object& Graph::AddString(std::string text) { return *objects_.emplace_back(std::make_unique<Object>(std::move(text))); }

const Object* Graph::Find(std::int32_t id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

Object* Graph::FindMutable(std::int32_t id) {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

bool Graph::RegisterId(Object& object, std::int32_t id) {
  // The map is tried first, so a duplicate id leaves both the existing entry and this object's own
  // id unchanged.
  if (!byId_.emplace(id, &object).second) return false;
  object.SetId(id);
  return true;
}

}  // namespace engine::nrbf
