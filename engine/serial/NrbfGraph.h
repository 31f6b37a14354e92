#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serial/NrbfObject.h"

namespace engine::nrbf {

// An object graph: owns its objects (their addresses never change) and names the root.
// Built in memory for the writer, or returned by the reader with every reference resolved.
class Graph {
 public:
  Graph() = default;
  Graph(Graph&&) noexcept = default;
  Graph& operator=(Graph&&) noexcept = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // A class instance with every member null.
  Object& AddClass(std::shared_ptr<const ClassLayout> layout, bool valueType = false);
  // A single-dimension array of `length` null elements.
  Object& AddArray(MemberType elementType, std::size_t length);
  Object& AddArray(ArrayShape shape, std::size_t elementCount);
  Object& AddString(std::string text);

  void SetRoot(const Object& root) { root_ = &root; }
  const Object* Root() const { return root_; }

  // By stream id (objects read from a stream).
  const Object* Find(std::int32_t id) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Registers an object's stream id; false when another object has it.
  bool RegisterId(Object& object, std::int32_t id);
  Object* FindMutable(std::int32_t id);
  std::vector<std::unique_ptr<Object>>& Objects() { return objects_; }

 private:
  std::vector<std::unique_ptr<Object>> objects_;
  std::unordered_map<std::int32_t, Object*> byId_;
  const Object* root_ = nullptr;
};

}  // namespace engine::nrbf
