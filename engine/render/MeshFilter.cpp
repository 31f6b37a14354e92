/*
 * Fills a MeshFilter's mesh from scene data. The four list fields each replace one array of the
 * current mesh, while "quad" swaps in a whole new one, so the order in which fields are applied
 * decides what remains. The arrays are not checked against each other here.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {

// Creates the mesh for the first list that arrives; later lists then add to that same mesh.
Mesh& EditedMesh(MeshFilter& filter) {
  if (!filter.mesh) filter.mesh = std::make_shared<Mesh>();
  return *filter.mesh;
}

// Reads a list of values into one of the mesh's arrays: all or nothing.
template <class T>
bool ReadList(std::vector<T> Mesh::*list, MeshFilter& filter, const JsonValue& v, LoadContext& ctx) {
  std::vector<T> values;
  if (!ReadField(values, v, ctx)) return false;
  EditedMesh(filter).*list = std::move(values);
  return true;
}

}  // namespace

void MeshFilter::Register() {
  ComponentRegistry::Register<MeshFilter>("MeshFilter")
      .Custom("vertices",
              [](MeshFilter& f, const JsonValue& v, LoadContext& ctx) { return ReadList(&Mesh::vertices, f, v, ctx); })
      .Custom("uv", [](MeshFilter& f, const JsonValue& v, LoadContext& ctx) { return ReadList(&Mesh::uv, f, v, ctx); })
      .Custom("colors",
              [](MeshFilter& f, const JsonValue& v, LoadContext& ctx) { return ReadList(&Mesh::colors, f, v, ctx); })
      .Custom("triangles",
              [](MeshFilter& f, const JsonValue& v, LoadContext& ctx) { return ReadList(&Mesh::triangles, f, v, ctx); })
      .Custom("quad", [](MeshFilter& f, const JsonValue& v, LoadContext&) {
        auto size = JsonToVec2(v);
        if (!size) return false;
        // Replaces the pointer rather than editing in place, so other holders of the previous mesh
        // are unaffected.
        f.mesh = std::make_shared<Mesh>(Mesh::Quad(*size));
        return true;
      });
}

}  // namespace engine
