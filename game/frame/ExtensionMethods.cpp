/*
 * Switches components on or off, or writes one value to them, across an object, its children or
 * its whole subtree. The transform overloads do the work through two helpers: Visit reaches the
 * components of one type on an object and optionally below it, and EachChild calls a function once
 * per direct child. The component overloads only pass their transform on. No state is kept between
 * calls, and an object without the wanted component is passed over.
 */
#include "game/frame/ExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace {

// Depth first: the object's own components of type T, then each child's subtree in turn. fn is
// handed down by reference, so one callable serves the whole walk. No copy of the children is made
// here, so fn should not re-parent anything.
template <class T, class Fn>
void Visit(engine::Transform& t, bool recursively, Fn&& fn) {
  for (T* c : t.gameObject().GetComponents<T>()) fn(*c);
  if (!recursively) return;
  for (engine::Transform* child : t.children()) Visit<T>(*child, true, fn);
}

template <class Fn>
void EachChild(engine::Transform& t, Fn&& fn) {
  // A copy: a switch may not re-parent, but stay safe if it does.
  const std::vector<engine::Transform*> children = t.children();
  for (engine::Transform* child : children) fn(*child);
}

}  // namespace

void ExtensionMethods::ToggleRenderer(engine::Transform& t, bool active, bool recursively) {
  Visit<engine::Drawable>(t, recursively, [active](engine::Drawable& d) { d.setEnabled(active); });
}
void ExtensionMethods::ToggleRenderer(engine::Component& c, bool active, bool recursively) {
  ToggleRenderer(c.transform(), active, recursively);
}

void ExtensionMethods::ToggleCollider(engine::Transform& t, bool active, bool recursively) {
  Visit<engine::Collider2D>(t, recursively, [active](engine::Collider2D& c) { c.setEnabled(active); });
}
void ExtensionMethods::ToggleCollider(engine::Component& c, bool active, bool recursively) {
  ToggleCollider(c.transform(), active, recursively);
}

// Handles the object itself without recursion, then gives each child a recursive call, so no
// object is switched twice. For A with child B and grandchild C, the first two calls do A, and the
// lambda does the renderers of B and C before their colliders.
void ExtensionMethods::Toggle(engine::Transform& t, bool active, bool recursively) {
  ToggleRenderer(t, active, false);
  ToggleCollider(t, active, false);
  if (!recursively) return;
  EachChild(t, [active](engine::Transform& child) {
    ToggleRenderer(child, active, true);
    ToggleCollider(child, active, true);
  });
}
void ExtensionMethods::Toggle(engine::Component& c, bool active, bool recursively) {
  Toggle(c.transform(), active, recursively);
}

// The flag concerns what lies below the children: false stops at the direct children, true goes on
// to their descendants.
void ExtensionMethods::ToggleChildRenderer(engine::Transform& t, bool active, bool recursively) {
  EachChild(t, [=](engine::Transform& child) { ToggleRenderer(child, active, recursively); });
}
void ExtensionMethods::ToggleChildRenderer(engine::Component& c, bool active, bool recursively) {
  ToggleChildRenderer(c.transform(), active, recursively);
}

void ExtensionMethods::ToggleChildCollider(engine::Transform& t, bool active, bool recursively) {
  EachChild(t, [=](engine::Transform& child) { ToggleCollider(child, active, recursively); });
}
void ExtensionMethods::ToggleChildCollider(engine::Component& c, bool active, bool recursively) {
  ToggleChildCollider(c.transform(), active, recursively);
}

void ExtensionMethods::ToggleChild(engine::Transform& t, bool active, bool recursively) {
  EachChild(t, [=](engine::Transform& child) { Toggle(child, active, recursively); });
}
void ExtensionMethods::ToggleChild(engine::Component& c, bool active, bool recursively) {
  ToggleChild(c.transform(), active, recursively);
}

void ExtensionMethods::SetVelocity(engine::Transform& t, engine::Vec2 velocity, bool recursively) {
  Visit<engine::Rigidbody2D>(t, recursively, [velocity](engine::Rigidbody2D& b) { b.setVelocity(velocity); });
}
void ExtensionMethods::SetVelocity(engine::Component& c, engine::Vec2 velocity, bool recursively) {
  SetVelocity(c.transform(), velocity, recursively);
}

// The lambda keeps only a view of the name, which is enough because Visit has finished calling it
// before this returns.
void ExtensionMethods::SetShader(engine::Transform& t, std::string_view shader, bool recursively) {
  Visit<engine::Drawable>(t, recursively, [shader](engine::Drawable& d) { d.material().SetShader(shader); });
}

// Sets the material's own colour; the overload below writes to the property named by the caller
// instead.
void ExtensionMethods::SetColor(engine::Transform& t, engine::Color color, bool recursively) {
  Visit<engine::Drawable>(t, recursively, [color](engine::Drawable& d) { d.material().setColor(color); });
}

void ExtensionMethods::SetColor(engine::Transform& t, std::string_view propertyName, engine::Color color,
                                bool recursively) {
  Visit<engine::Drawable>(t, recursively,
                          [propertyName, color](engine::Drawable& d) { d.material().SetColor(propertyName, color); });
}
