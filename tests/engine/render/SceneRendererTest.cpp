/*
 * Checks what the scene renderer puts on screen: drawing order, placement, tint, visibility and
 * mirroring. Each test adds sprites to a world that already has a camera, then reads pixels
 * through a helper that redraws the world every time, so a test can change something and look
 * again. The sorting layers are static and are set anew before each test, since the order of their
 * names decides what lies on top.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/SoftwareScreen.h"

namespace engine {
namespace {

// Draws worlds into a 540 x 960 surface with the software renderer and reads pixels back.
class SceneRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    SortingLayers::Set({"Back", "Default", "Front"});
    // A fatal failure in SetUp keeps the test body from running, so no test draws with a null
    // renderer.
    ASSERT_NE(screen_.renderer(), nullptr);
    world_ = std::make_unique<World>();
    GameObject& cam = world_->CreateObject("Camera");
    cam.transform().setLocalPosition({0, 0, -10});
    // The world owns the camera; this pointer is only for changing its settings and is valid until
    // TearDown.
    camera_ = &cam.AddComponent<Camera>();
    camera_->backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override { world_.reset(); }  // frees the sprites' textures while their renderer lives

  // Four bytes a pixel, in the order red, green, blue, alpha, with alpha always opaque. At 100
  // pixels a unit the default size covers 1 x 1 unit.
  static std::shared_ptr<Sprite> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int w = 100, int h = 100) {
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
      image.pixels[i] = r;
      image.pixels[i + 1] = g;
      image.pixels[i + 2] = b;
      image.pixels[i + 3] = 255;
    }
    return std::make_shared<Sprite>("solid", std::move(image), 100.0f);
  }

  // The layer must be one of the names given to SortingLayers in SetUp for its place in the order
  // to be defined there.
  SpriteRenderer& Add(std::shared_ptr<Sprite> sprite, Vec3 position, const char* layer, int order) {
    GameObject& o = world_->CreateObject("sprite");
    o.transform().setLocalPosition(position);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
  }

  // The colour at a screen pixel (y up from the bottom, as the game measures).
  SDL_Color At(int x, int yUp) {
    screen_.Draw(*world_);
    return screen_.At(x, yUp);
  }

  // Must stay above world_, because members are destroyed in reverse order and the renderer has to
  // outlive the sprites' textures.
  SoftwareScreen screen_;
  std::unique_ptr<World> world_;
  Camera* camera_ = nullptr;
};

TEST_F(SceneRendererTest, LaterSortingLayerAndHigherOrderDrawOnTop) {
  Add(Solid(255, 0, 0), {0, 0, 0}, "Front", 0);
  // Order 10 loses to order 0 here because the layer is compared first; the order decides only
  // within one layer, as the blue sprite then shows.
  Add(Solid(0, 255, 0), {0, 0, 0}, "Back", 10);
  EXPECT_EQ(At(270, 480).r, 255);
  Add(Solid(0, 0, 255), {0, 0, 0}, "Front", 1);
  EXPECT_EQ(At(270, 480).b, 255);
}

TEST_F(SceneRendererTest, SpritesLandWhereTheCameraPutsThem) {
  // A 1 x 1 unit sprite one unit right of the centre covers x 320..420 at 100 pixels a unit.
  Add(Solid(255, 255, 255), {1.2f, 0, 0}, "Default", 0);
  // An x of 1.2 puts the centre at 270 + 120 = 390 and the sprite over 340..440, so 370 is inside
  // and 300 is outside.
  EXPECT_EQ(At(370, 480).r, 255);
  EXPECT_EQ(At(300, 480).r, 0);
}

TEST_F(SceneRendererTest, ColourTintsAndHiddenThingsAreNotDrawn) {
  SpriteRenderer& r = Add(Solid(255, 255, 255), {0, 0, 0}, "Default", 0);
  r.color = {1, 0, 0, 1};
  SDL_Color c = At(270, 480);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  r.setEnabled(false);
  EXPECT_EQ(At(270, 480).r, 0);
  // Enabled again first, so that the culling mask alone can be what hides it in the next reading.
  r.setEnabled(true);
  r.gameObject().setLayer(3);
  // Clears bit 3 and leaves the other bits set, so the camera skips just the sprite's new layer.
  camera_->cullingMask = ~(1 << 3);
  EXPECT_EQ(At(270, 480).r, 0);
}

TEST_F(SceneRendererTest, FlipMirrorsTheSprite) {
  // Left half red, right half blue.
  Image image;
  image.width = 100;
  image.height = 100;
  image.pixels.resize(100 * 100 * 4);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      // Rows run one after another at four bytes a pixel. All rows are alike, so it does not
      // matter which end of the image is up.
      std::uint8_t* p = &image.pixels[static_cast<size_t>((y * 100 + x) * 4)];
      p[0] = x < 50 ? 255 : 0;
      p[2] = x < 50 ? 0 : 255;
      p[3] = 255;
    }
  SpriteRenderer& r = Add(std::make_shared<Sprite>("halves", std::move(image), 100.0f), {}, "Default", 0);
  EXPECT_EQ(At(240, 480).r, 255);
  r.flipX = true;
  // Screen x 240 is 20 pixels into the sprite; mirrored, it shows the pixel 20 from the right
  // edge, which is blue.
  EXPECT_EQ(At(240, 480).b, 255);
}

}  // namespace
}  // namespace engine
