#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/BindingTable.h"
#include "engine/anim/Pose.h"

namespace engine {

class GameObject;

// Puts a pose on the objects below an animator. Paths are looked up again every frame (objects come
// and go); a missing object or component is logged once and skipped.
class PoseWriter {
 public:
  // Starts over for a binding table (no warnings given yet).
  void Reset(const BindingTable& table);
  void Write(const Pose& pose, const BindingTable& table, GameObject& root);

 private:
  GameObject* Resolve(int path, const BindingTable& table, GameObject& root);

  std::vector<GameObject*> found_;
  std::vector<std::uint8_t> lookedUp_;
  std::vector<std::uint8_t> warnedPath_;
  std::vector<std::uint8_t> warnedChannel_;
};

}  // namespace engine
