#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// One contact change found in a step, waiting to be told to both sides after it.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

  Kind kind = Kind::TriggerEnter;
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  // The colliders' contact ids when the event was made: a side whose id changed since gets nothing.
  std::uint32_t idA = 0, idB = 0;
  std::array<Vec2, 2> points{};
  int pointCount = 0;
  Vec2 normal{};  // from a towards b
  // Set when a or b is destroyed before the event is told.
  bool voided = false;
};

}  // namespace engine
