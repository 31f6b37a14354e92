/*
 * Projects world points for drawing and gives a drawable its own copy of a material when one is
 * asked for.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace engine {

bool RenderContext::Project(Vec3 world, float& x, float& y) const {
  if (!camera) return false;
  // A perspective scale of 0 marks a point at or behind the camera; an orthographic camera has no
  // such limit.
  if (!camera->orthographic && camera->PixelsPerUnitAt(world.z, screenSize) <= 0) return false;
  const Vec3 s = camera->WorldToScreenPoint(world, screenSize);
  x = s.x;
  y = screenSize.y - s.y;
  return true;
}

int Drawable::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

Material& Drawable::material() {
  // ownMaterial_ remembers the copy made here. A replaced or cleared sharedMaterial no longer
  // matches it, so the next access makes a new copy.
  if (!sharedMaterial || ownMaterial_.lock() != sharedMaterial) {
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownMaterial_ = sharedMaterial;
  }
  return *sharedMaterial;
}

}  // namespace engine
