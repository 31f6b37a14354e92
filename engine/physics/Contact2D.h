#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a component hears in OnTriggerEnter/Exit and OnCollisionEnter/Exit, seen from its own side.
// The pointers are valid during the call only.
struct Contact2D {
  Collider2D* collider = nullptr;         // this side's collider
  Collider2D* otherCollider = nullptr;    // the collider met
  Rigidbody2D* otherRigidbody = nullptr;  // the body that collider is attached to, if any
  GameObject* otherObject = nullptr;      // the object of otherCollider
  bool isTrigger = false;
  // World contact points of a collision enter (none for triggers and exits).
  std::array<Vec2, 2> points{};
  int pointCount = 0;
  // Unit normal from this side towards the other (collision enter only).
  Vec2 normal{};
};

}  // namespace engine
