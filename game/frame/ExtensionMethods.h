#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

// Switches applied to an object, its direct children or its whole subtree: renderers, 2D colliders,
// velocities, the renderer's own material. Each takes a transform, or a component for its transform.
class ExtensionMethods {
 public:
  // The object's renderers; with recursively, every descendant's too.
  static void ToggleRenderer(engine::Transform& t, bool active, bool recursively = false);
  static void ToggleRenderer(engine::Component& c, bool active, bool recursively = false);
  static void ToggleCollider(engine::Transform& t, bool active, bool recursively = false);
  static void ToggleCollider(engine::Component& c, bool active, bool recursively = false);
  // Renderer and collider of the object; with recursively, then the whole subtree below.
  static void Toggle(engine::Transform& t, bool active, bool recursively = false);
  static void Toggle(engine::Component& c, bool active, bool recursively = false);
  // The same for each direct child, never the object itself.
  static void ToggleChildRenderer(engine::Transform& t, bool active, bool recursively = false);
  static void ToggleChildRenderer(engine::Component& c, bool active, bool recursively = false);
  static void ToggleChildCollider(engine::Transform& t, bool active, bool recursively = false);
  static void ToggleChildCollider(engine::Component& c, bool active, bool recursively = false);
  static void ToggleChild(engine::Transform& t, bool active, bool recursively = false);
  static void ToggleChild(engine::Component& c, bool active, bool recursively = false);
  static void SetVelocity(engine::Transform& t, engine::Vec2 velocity, bool recursively = false);
  static void SetVelocity(engine::Component& c, engine::Vec2 velocity, bool recursively = false);
  // On each renderer's own material.
  static void SetShader(engine::Transform& t, std::string_view shader, bool recursively = false);
  static void SetColor(engine::Transform& t, engine::Color color, bool recursively = false);
  static void SetColor(engine::Transform& t, std::string_view propertyName, engine::Color color,
                       bool recursively = false);

  // In place, every order equally likely: from the end, swap each slot with one drawn at or before it.
  // Draws from the engine's generator, so a seeded run shuffles the same way every time.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = engine::Random::Range(0, n);
      --n;
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }
};
