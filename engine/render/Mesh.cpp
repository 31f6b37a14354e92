/*
 * Checks run-time triangle data before it is used for drawing, measures its extent and builds
 * simple rectangles. An empty Problem result means the optional arrays match the vertices and each
 * index can be used without a further range check.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

// Stops at the first problem found. An empty mesh has none.
std::string Mesh::Problem() const {
  if (triangles.size() % 3 != 0) return "triangle list of " + std::to_string(triangles.size()) + " indices";
  if (!uv.empty() && uv.size() != vertices.size())
    return std::to_string(uv.size()) + " uvs for " + std::to_string(vertices.size()) + " vertices";
  if (!colors.empty() && colors.size() != vertices.size())
    return std::to_string(colors.size()) + " colours for " + std::to_string(vertices.size()) + " vertices";
  for (int index : triangles)
    if (index < 0 || static_cast<size_t>(index) >= vertices.size())
      return "vertex index " + std::to_string(index) + " out of " + std::to_string(vertices.size());
  return {};
}

bool Mesh::Bounds(Vec3& min, Vec3& max) const {
  if (vertices.empty()) return false;
  min = max = vertices.front();
  for (const Vec3& p : vertices) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  return true;
}

Mesh Mesh::Quad(Vec2 size, Vec2 pivot) {
  // A 4 x 2 quad with a centred pivot runs from -2 to 2 across and from -1 to 1 up.
  const float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
  const float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
  Mesh mesh;
  mesh.vertices = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
  mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles share the diagonal from corner 0 to corner 2.
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace engine
