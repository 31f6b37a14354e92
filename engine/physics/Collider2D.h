#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ColliderFixtures.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Base of the 2D colliders. A collider is attached to the nearest Rigidbody2D on its object or an
// ancestor; without one it is static. Its outline follows the object's world scale (negative scale
// mirrors it) and, on a child of the body, the child's pose. Changes to the fields below take effect
// at the next step (or query).
//
// Contacts go to every component of the collider's object (and of its body's object when that is
// another one), enabled or not. A collider that is disabled, or whose object is deactivated or
// destroyed, ends its contacts quietly: no exit on either side.
class Collider2D : public Component {
 public:
  Collider2D() = default;
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset{};

  // The body it moves with; nullptr when static (or not in the simulation).
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  // World-space box around its outline now (from the transform, not from the last step).
  Bounds2D bounds() const;
  // The simulation's number for this collider: 0 when it is not in it, new each time it joins.
  std::uint32_t contactId() const { return contactId_; }
  // Its convex pieces in collider space mapped by toSpace.
  virtual void AppendShapes(const Affine2D& toSpace, std::vector<Shape2D>& out) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsWorld2D;

  PhysicsWorld2D* physics_ = nullptr;  // the physics it registered with, kept until destruction
  std::uint32_t contactId_ = 0;        // nonzero while in the simulation; new at every registration
  Rigidbody2D* attached_ = nullptr;
  ColliderFixtures fixtures_;
  int layer_ = 0;  // the object's layer when the fixtures took their filter
  std::uint32_t matrixVersion_ = 0;
};

}  // namespace engine
