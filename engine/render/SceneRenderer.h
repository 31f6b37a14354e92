#pragma once

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class World;

// Draws a world: cameras by depth; for each, the drawables it sees, by sorting layer, order within
// the layer, distance (farther first) and creation order; then screen overlays (canvases) by their order;
// then screen texts.
class SceneRenderer {
 public:
  static void Draw(World& world, SDL_Renderer* renderer, Vec2 screenSize);
  // Registers the drawing components with the component registry.
  static void RegisterComponents();
};

}  // namespace engine
