#pragma once

#include <box2d/box2d.h>

namespace engine {

class Collider2D;

// Every fixture carries the collider it was made for in its user data.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace engine
