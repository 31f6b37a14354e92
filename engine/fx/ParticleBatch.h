#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Quads gathered in screen pixels and drawn with one geometry call (many particles, one texture).
class ParticleBatch {
 public:
  void Clear();
  // Corners in SDL pixels (y down), in the order bottom left, bottom right, top right, top left of
  // the picture.
  void Add(const Vec2 (&corners)[4], Color color);
  // A null texture draws plain colour.
  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
  int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

 private:
  struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;  // laid out as SDL_Color
    float u, v;
  };
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
