#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Whether an object still exists, without holding a pointer that may dangle: a hidden component
// (LifeLink) on the object clears a shared flag when the object goes. Main thread only.
class ObjectLife {
 public:
  ObjectLife() = default;  // refers to nothing; never alive
  // Attaches the hidden component on first use.
  static ObjectLife Of(GameObject& object);

  bool alive() const;
  // Alive and the component is still one of the object's (compared by address, never read otherwise).
  bool holds(const Component* component) const;
  // The object while it is alive, else nullptr.
  GameObject* object() const { return alive() ? state_->object : nullptr; }

 private:
  friend class LifeLink;
  struct State {
    GameObject* object = nullptr;
    bool alive = true;
  };
  std::shared_ptr<State> state_;
};

// The hidden component behind ObjectLife.
class LifeLink final : public Component {
 public:
  LifeLink();
  ~LifeLink() override;

 private:
  friend class ObjectLife;
  std::shared_ptr<ObjectLife::State> state_;
};

}  // namespace engine
