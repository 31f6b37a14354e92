#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles built at run time: vertex positions in the object's local space, texture coordinates (v up),
// vertex colours and three vertex indices per triangle, in either winding (nothing is culled).
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;        // one per vertex, or none (all 0)
  std::vector<Color> colors;   // one per vertex, or none (all white)
  std::vector<int> triangles;  // a multiple of 3

  // What keeps it from being drawn, or empty when it can be.
  std::string Problem() const;
  // Local bounds of the vertices; false when there are none.
  bool Bounds(Vec3& min, Vec3& max) const;
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

  // A rectangle of two triangles, the pivot (0..1 from the bottom left) at the origin, uv over 0..1.
  static Mesh Quad(Vec2 size, Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
