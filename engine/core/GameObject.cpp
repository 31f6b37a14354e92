/*
 * Implements a scene object's place in the hierarchy and its handling of components. Paths and the
 * effective active state come from walking up the transform parents, nothing being cached. Changes
 * to activation, parent or components are passed on to the World after the object's own state is
 * updated.
 */
#include "engine/core/GameObject.h"

#include <typeinfo>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Must be read before the flag changes. Under an inactive parent it is false, and the object
  // stays inactive in the hierarchy whatever the new flag.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  world_.OnActivationChanged(*this, wasActive);
}

void GameObject::OnParentChanged() { world_.OnParentChanged(*this); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
  Component& ref = *component;
  Attach(std::move(component), std::move(typeName));
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string typeName) {
  component->object_ = this;
  component->typeName_ = typeName.empty() ? world_.TypeNameOf(*component) : std::move(typeName);
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Comes last, so the component already has its owner and type name and can be found on the
  // object when the world reacts.
  world_.OnComponentAdded(ref);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->typeName() == typeName && !c->isDestroyed()) return c.get();
  return nullptr;
}

int GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  int handled = 0;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The raw pointer stays good if a handler's addition reallocates the vector, since components
    // live on the heap.
    Component* c = components_[i].get();
    if (!c->isDestroyed() && c->CallMethod(method, arg)) ++handled;
  }
  return handled;
}

}  // namespace engine
