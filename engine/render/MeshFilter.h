#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the MeshRenderer of the same object draws. Meshes may be shared between objects.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;

  // Scene fields: "vertices" [[x, y, z], ...], "uv" [[u, v], ...], "colors" [[r, g, b, a], ...],
  // "triangles" [i, ...], or "quad" [width, height] (a centred rectangle).
  static void Register();
};

}  // namespace engine
