/*
 * Applies one switch or velocity to the matching components of an object, optionally through its
 * whole subtree. The three public functions differ only in the component type and the setter they
 * hand to Visit, which does the walking.
 */
#include "game/waves/ObjectTree.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Drawable.h"

namespace ObjectTree {
namespace {

// Handles an object before its children and reuses the same fn at every depth. The child list is
// iterated directly, so fn must not add, remove or reparent objects.
template <class T, class Fn>
void Visit(engine::GameObject& object, bool withDescendants, Fn&& fn) {
  for (T* c : object.GetComponents<T>()) fn(*c);
  if (!withDescendants) return;
  for (engine::Transform* child : object.transform().children()) Visit<T>(child->gameObject(), true, fn);
}

}  // namespace

void SetRenderersEnabled(engine::GameObject& object, bool enabled, bool withDescendants) {
  Visit<engine::Drawable>(object, withDescendants, [enabled](engine::Drawable& d) { d.setEnabled(enabled); });
}

void SetCollidersEnabled(engine::GameObject& object, bool enabled, bool withDescendants) {
  Visit<engine::Collider2D>(object, withDescendants, [enabled](engine::Collider2D& c) { c.setEnabled(enabled); });
}

void SetVelocity(engine::GameObject& object, engine::Vec2 velocity, bool withDescendants) {
  Visit<engine::Rigidbody2D>(object, withDescendants, [velocity](engine::Rigidbody2D& b) { b.setVelocity(velocity); });
}

}  // namespace ObjectTree
