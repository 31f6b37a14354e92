#pragma once

#include "engine/core/Component.h"
#include "game/frame/GameBehaviour.h"

// Publishes a component's single instance in T::Instance while it exists: call Publish from the
// creation step and Unpublish from the destruction step.
template <class T>
void Publish(T* self) {
  T::Instance = self;
}

template <class T>
void Unpublish(T* self) {
  if (T::Instance == self) T::Instance = nullptr;
}

// A component whose single instance is T::Instance from its creation to its destruction.
// Subclasses that override OnCreate or OnDestroyed call these first.
template <class T, class Base = engine::Component>
class SingleInstance : public Base {
 public:
  static inline T* Instance = nullptr;
  void OnCreate() override { Instance = static_cast<T*>(this); }
  void OnDestroyed() override {
    if (Instance == this) Instance = nullptr;
  }
};

// The same for the game's managers.
template <class T>
using SingleInstanceBehaviour = SingleInstance<T, GameBehaviour>;
