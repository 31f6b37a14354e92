/*
 * Draws the mesh of the object's MeshFilter as SDL geometry. Draw first has the mesh checked, then
 * obtains the material's main texture with its shading applied, projects the vertices and submits
 * the triangles whose corners all projected. The material's colour is multiplied into the vertex
 * colours, so a tint needs no new texture. WorldBounds works separately, from the mesh's local
 * box.
 */
#include "engine/render/MeshRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Clamps before scaling, so colours outside 0..1 cannot wrap around in the byte: 1.5 gives 255 and
// 0.5 gives 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

const Mesh* MeshRenderer::DrawableMesh() {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
  if (!mesh) return nullptr;
  std::string problem = mesh->Problem();
  // Logs a problem once rather than on each draw. A different problem is logged again, and so is
  // the same one if the mesh was found valid in between.
  if (!problem.empty() && problem != reportedProblem_)
    Log::Warning("mesh of " + gameObject().path() + " not drawn: " + problem);
  reportedProblem_ = std::move(problem);
  return reportedProblem_.empty() ? mesh : nullptr;
}

void MeshRenderer::Draw(const RenderContext& context) {
  const Mesh* mesh = DrawableMesh();
  if (!mesh || !context.renderer || mesh->triangles.empty()) return;
  const Material* material = sharedMaterial.get();
  SDL_Texture* texture = nullptr;
  if (material)
    if (const auto main = material->mainTexture()) {
      texture = shaded_.Get(context.renderer, material, main->image(), main->gpu());
      // A main texture that yields nothing to draw skips the mesh. Having no main texture is
      // different: the triangles are then drawn in plain vertex colours.
      if (!texture) return;
    }
  const Color tint = material ? material->color() : Color::White();
  const Mat4 m = transform().localToWorld();

  std::vector<SDL_Vertex> vertices(mesh->vertices.size());
  std::vector<bool> onScreen(mesh->vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    float x = 0, y = 0;
    // A vertex that fails to project still takes its place in the array, so the mesh's indices
    // stay valid.
    onScreen[i] = context.Project(m.TransformPoint(mesh->vertices[i]), x, y);
    const Color c = MultiplyColors(mesh->colors.empty() ? Color::White() : mesh->colors[i], tint);
    const Vec2 uv = mesh->uv.empty() ? Vec2{} : mesh->uv[i];
    // Texture rows run top to bottom.
    vertices[i] = {{x, y}, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}, {uv.x, 1 - uv.y}};
  }
  std::vector<int> indices;
  indices.reserve(mesh->triangles.size());
  for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
    const int a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
    // One failed corner drops the whole triangle; nothing is clipped. The indices need no range
    // check because DrawableMesh has already rejected bad ones.
    if (!onScreen[static_cast<size_t>(a)] || !onScreen[static_cast<size_t>(b)] || !onScreen[static_cast<size_t>(c)])
      continue;
    indices.insert(indices.end(), {a, b, c});
  }
  if (indices.empty()) return;
  SDL_RenderGeometry(context.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

bool MeshRenderer::WorldBounds(Vec3& min, Vec3& max) const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  Vec3 lo, hi;
  if (!filter || !filter->mesh || !filter->mesh->Bounds(lo, hi)) return false;
  const Mat4 m = transform().localToWorld();
  bool first = true;
  // Rotation can make any corner of the local box the outermost, so all eight are transformed. The
  // bits of the counter choose them: 5 is binary 101, giving hi.x, lo.y, hi.z. The result encloses
  // the mesh but may be larger than its tightest box.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p = m.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
    if (first) {
      min = max = p;
      first = false;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  return true;
}

void MeshRenderer::Register() {
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
      .Field("material", &MeshRenderer::sharedMaterial)
      .Field("sortingLayer", &MeshRenderer::sortingLayerName)
      .Field("sortingOrder", &MeshRenderer::sortingOrder);
}

}  // namespace engine
