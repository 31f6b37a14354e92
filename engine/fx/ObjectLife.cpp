/*
 * Ties a shared flag to an object through its LifeLink component, whose destructor clears the
 * flag. Handles made from one live object share that state, so they can still be asked once the
 * object is gone.
 */
#include "engine/fx/ObjectLife.h"

#include "engine/core/GameObject.h"

namespace engine {

LifeLink::LifeLink() : state_(std::make_shared<ObjectLife::State>()) {}

LifeLink::~LifeLink() { state_->alive = false; }

ObjectLife ObjectLife::Of(GameObject& object) {
  ObjectLife life;
  if (object.isDestroyed()) {
    life.state_ = std::make_shared<State>(State{&object, false});
    return life;
  }
  LifeLink* link = object.GetComponent<LifeLink>();
  if (!link) link = &object.AddComponent<LifeLink>();
  link->state_->object = &object;
  life.state_ = link->state_;
  return life;
}

// The flag is tested before the object pointer is followed, because that pointer may dangle
// afterwards.
bool ObjectLife::alive() const { return state_ && state_->alive && !state_->object->isDestroyed(); }

bool ObjectLife::holds(const Component* component) const {
  if (!alive()) return false;
  for (const auto& c : state_->object->components())
    if (c.get() == component) return !c->isDestroyed();
  return false;
}

}  // namespace engine
