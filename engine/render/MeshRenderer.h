#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/ShadedTexture.h"

namespace engine {

struct Mesh;

// Draws the mesh of the object's MeshFilter through the camera with the material's main texture ("_MainTex",
// shaded by the material's shader; none draws plain vertex colours), tinted by the material's "_Color".
// Triangles with a corner behind a perspective camera are left out.
class MeshRenderer : public Drawable {
 public:
  void Draw(const RenderContext& context) override;
  bool WorldBounds(Vec3& min, Vec3& max) const override;

  static void Register();

 private:
  const Mesh* DrawableMesh();

  ShadedTexture shaded_;
  std::string reportedProblem_;
};

}  // namespace engine
