#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

// Finds where an object shows on the screen: the centre of its renderer's (or collider's) bounds,
// through the topmost camera that sees its layer. Used by scripted taps on objects.
class ObjectLocator {
 public:
  // Modules without a renderer (physics) add what they can bound.
  using BoundsProvider = std::function<bool(const GameObject&, Vec3& min, Vec3& max)>;
  static void AddBoundsProvider(BoundsProvider provider);

  // The first active object with that name, depth first over the roots ("a/b" paths work too).
  static GameObject* FindByName(World& world, std::string_view name);
  // Screen pixels, y up; nullopt when the object has nothing to bound or no camera sees it.
  static std::optional<Vec2> ScreenCentre(World& world, const GameObject& object, Vec2 screenSize);
};

}  // namespace engine
