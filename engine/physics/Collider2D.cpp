/*
 * Ties a collider's registration to its component's life. Enabling adds it to its world's physics,
 * disabling removes it, and physics_ stays set so that destruction can still make that world
 * forget it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Collider2D::~Collider2D() {
  if (!physics_) return;
  // A zero contactId_ means it has already left the simulation.
  if (contactId_ != 0) physics_->RemoveCollider(*this);
  physics_->ForgetCollider(*this);
}

Bounds2D Collider2D::bounds() const {
  std::vector<Shape2D> shapes;
  AppendShapes(Affine2D::FromMatrix(transform().localToWorld()), shapes);
  Bounds2D box;
  for (const Shape2D& s : shapes) s.AddTo(box);
  return box;
}

void Collider2D::OnEnabled() {
  physics_ = &PhysicsWorld2D::For(world());
  physics_->AddCollider(*this);
}

void Collider2D::OnDisabled() {
  if (physics_ && contactId_ != 0) physics_->RemoveCollider(*this);
}

void Collider2D::OnDestroyed() {
  if (physics_) physics_->ForgetCollider(*this);
}

}  // namespace engine
