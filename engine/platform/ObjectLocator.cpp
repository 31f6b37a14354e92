/*
 * Looks objects up by name and works out the screen point at the middle of their bounds. Bounds
 * come from the object's own drawables first and then from the registered providers, which share
 * one list for the whole process. A camera then projects the centre of those bounds to pixels.
 */
#include "engine/platform/ObjectLocator.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a provider can be added even during static
// initialisation.
std::vector<ObjectLocator::BoundsProvider>& Providers() {
  static std::vector<ObjectLocator::BoundsProvider> providers;
  return providers;
}

// An inactive object ends the search of its whole subtree. A parent is tested before its children,
// so it wins over a descendant of the same name.
GameObject* FindIn(GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Transform* child : object.transform().children())
    if (GameObject* found = FindIn(child->gameObject(), name)) return found;
  return nullptr;
}

bool Bounds(const GameObject& object, Vec3& min, Vec3& max) {
  for (const auto& c : object.components())
    if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->isActiveAndEnabled() && d->WorldBounds(min, max))
      return true;
  for (const auto& provider : Providers())
    if (provider(object, min, max)) return true;
  return false;
}
}  // namespace

void ObjectLocator::AddBoundsProvider(BoundsProvider provider) { Providers().push_back(std::move(provider)); }

GameObject* ObjectLocator::FindByName(World& world, std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    GameObject* o = world.Find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (GameObject* root : world.roots())
    if (GameObject* found = FindIn(*root, name)) return found;
  return nullptr;
}

// Cameras come sorted by rising depth, so walking them backwards tries the topmost first, and the
// first that sees the layer decides. Bounds from (1, 2, 0) to (3, 4, 0) project the point (2, 3,
// 0).
std::optional<Vec2> ObjectLocator::ScreenCentre(World& world, const GameObject& object, Vec2 screenSize) {
  Vec3 min, max;
  if (!Bounds(object, min, max)) return std::nullopt;
  const Vec3 centre = (min + max) * 0.5f;
  const auto cameras = Camera::AllByDepth(world);
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if (!(*it)->SeesLayer(object.layer())) continue;
    const Vec3 s = (*it)->WorldToScreenPoint(centre, screenSize);
    return Vec2{s.x, s.y};
  }
  return std::nullopt;
}

}  // namespace engine
