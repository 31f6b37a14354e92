#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/SoftwareScreen.h"

namespace engine {
namespace {

// An orthographic camera at 100 pixels a unit: the world origin is pixel (270, 480), y up.
class MeshRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<World>();
    GameObject& cam = world_->CreateObject("Camera");
    cam.transform().setLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override { world_.reset(); }

  MeshRenderer& AddMesh(Mesh mesh, Vec3 position = {}) {
    GameObject& o = world_->CreateObject("mesh");
    o.transform().setLocalPosition(position);
    o.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(std::move(mesh));
    return o.AddComponent<MeshRenderer>();
  }

  SDL_Color At(int x, int yUp) {
    screen_.Draw(*world_);
    return screen_.At(x, yUp);
  }

  SoftwareScreen screen_;
  std::unique_ptr<World> world_;
};

// The lower left half of a 2 x 2 unit square around the origin, in red.
Mesh LowerLeftTriangle(std::vector<int> triangle) {
  Mesh mesh;
  mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}};
  mesh.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  mesh.triangles = std::move(triangle);
  return mesh;
}

TEST_F(MeshRendererTest, TrianglesLandWhereTheCameraPutsThemInEitherWinding) {
  for (const std::vector<int>& winding : {std::vector<int>{0, 1, 2}, std::vector<int>{0, 2, 1}}) {
    MeshRenderer& r = AddMesh(LowerLeftTriangle(winding), {0.5f, 0, 0});
    // The square spans x 220..420, y 380..580; the triangle is below its diagonal.
    EXPECT_EQ(At(240, 400).r, 255);
    EXPECT_EQ(At(400, 560).r, 0);
    EXPECT_EQ(At(200, 400).r, 0);
    Vec3 min, max;
    ASSERT_TRUE(r.WorldBounds(min, max));
    EXPECT_EQ(min, (Vec3{-0.5f, -1, 0}));
    EXPECT_EQ(max, (Vec3{1.5f, 1, 0}));
    world_->DestroyImmediate(r.gameObject());
  }
}

TEST_F(MeshRendererTest, TheMaterialsTextureIsMappedWithVUp) {
  // Top half green, bottom half blue.
  auto texture = std::make_shared<Texture>("halves", PaintedImage(4, 4, [](int, int y) {
                                             return y >= 2 ? SDL_Color{0, 255, 0, 255} : SDL_Color{0, 0, 255, 255};
                                           }));
  MeshRenderer& r = AddMesh(Mesh::Quad({2, 2}));
  r.material().setMainTexture(texture);
  SDL_Color top = At(270, 560), bottom = At(270, 400);
  EXPECT_EQ(top.g, 255);
  EXPECT_EQ(bottom.b, 255);
  // The material's colour tints it; a scrolled texture moves (here by half its height: the halves swap).
  r.material().setColor({1, 1, 1, 0.5f});
  r.material().setMainTextureOffset({0, 0.5f});
  top = At(270, 560);
  EXPECT_NEAR(top.b, 128, 2);
  EXPECT_EQ(top.g, 0);
}

TEST_F(MeshRendererTest, BrokenMeshesAreNotDrawn) {
  Mesh outOfRange = LowerLeftTriangle({0, 1, 7});
  Mesh ragged = LowerLeftTriangle({0, 1});
  Mesh fewColours = LowerLeftTriangle({0, 1, 2});
  fewColours.colors.pop_back();
  for (Mesh* mesh : {&outOfRange, &ragged, &fewColours}) {
    EXPECT_FALSE(mesh->Problem().empty());
    MeshRenderer& r = AddMesh(*mesh);
    EXPECT_EQ(At(240, 400).r, 0);
    world_->DestroyImmediate(r.gameObject());
  }
  EXPECT_TRUE(Mesh::Quad({1, 1}).Problem().empty());
}

}  // namespace
}  // namespace engine
