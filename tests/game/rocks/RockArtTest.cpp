// The rock field drawn: rocks where the formation has rock cells and sky in its holes, the pieces of a
// broken rock flying. Set MORVO_ROCKS_PNG to a file name to keep the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/waves/FormationDescription.h"
#include "game/waves/Rock.h"
#include "game/waves/RockFormation.h"
#include "game/waves/RocksController.h"
#include "tests/game/rocks/RockFieldScene.h"

namespace rocks_test {
namespace {

// Camera clear colour and the reference for IsSky: a pixel that no sprite covers keeps it, so a
// hole in a formation can be recognised by colour alone.
constexpr engine::Color kSky{0.55f, 0.78f, 0.93f, 1};

// One cell per character, in column order: '1' is rock and any other character is a hole, so
// "1100011" gives seven cells with holes at columns 2 to 4.
std::vector<bool> Mask(const std::string& cells) {
  std::vector<bool> mask;
  for (char c : cells) mask.push_back(c == '1');
  return mask;
}

// Draws through SDL's software renderer into a 540x960 surface in memory, so the tests can read
// single pixels back without a window.
class RockArtTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    engine::GpuTexture::RendererCreated(renderer_);
    scene_ = std::make_unique<RockFieldScene>();
    engine::SortingLayers::LoadFromAssets();
    engine::GameObject& cam = scene_->world.CreateObject("PlayCamera");
    cam.transform().setLocalPosition({0, 0, -9});
    camera_ = &cam.AddComponent<engine::Camera>();
    camera_->orthographic = false;
    // Taken as a vertical angle in degrees, from 9 units away this shows 2 * 9 * tan(28.07) = 9.6
    // units of height at z = 0. That is 100 pixels per unit, and the 5.4 units of width hold seven
    // columns of 0.771.
    camera_->fieldOfView = 56.14f;
    camera_->backgroundColor = kSky;
  }
  // The order matters: the scene goes while the renderer still exists, and the surface goes last
  // because the software renderer draws into it.
  void TearDown() override {
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    engine::GpuTexture::RendererDestroyed();
    SDL_FreeSurface(surface_);
  }

  RockFormation& Lay(const std::string& cells, float y) {
    // Held by pointer so that a growing vector does not move a description already handed to the
    // field. TearDown drops the scene first, so the descriptions outlive it.
    descriptions_.push_back(std::make_unique<FormationDescription>(Mask(cells)));
    scene_->field->initialRockPosY = y;
    return *scene_->field->AddFormation(*descriptions_.back());
  }

  void Draw() { engine::SceneRenderer::Draw(scene_->world, renderer_, {540, 960}); }

  // The drawn colour at a world point of the play field.
  SDL_Color At(engine::Vec3 world) {
    const engine::Vec3 screen = camera_->WorldToScreenPoint(world, {540, 960});
    const int x = static_cast<int>(screen.x);
    // Screen y counts up from the bottom while surface rows count down from the top: screen y 480
    // is row 479. The point must lie in view, since the pixel is read without a range check.
    const int y = 959 - static_cast<int>(screen.y);
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static bool IsSky(SDL_Color c) {
    // The slack absorbs rounding to bytes (0.55 * 255 = 140.25). All three channels must agree, so
    // a difference of 3 or more in one of them already means something was drawn there.
    return std::abs(c.r - kSky.r * 255) < 3 && std::abs(c.g - kSky.g * 255) < 3 && std::abs(c.b - kSky.b * 255) < 3;
  }

  void SaveIfAsked() {
    const char* path = std::getenv("MORVO_ROCKS_PNG");
    if (!path) return;
    engine::Image image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.pixels.resize(static_cast<size_t>(image.width * image.height * 4));
    // Copied row by row because a surface row may be padded (pitch above width * 4), while the
    // image is packed.
    for (int row = 0; row < image.height; ++row)
      std::memcpy(&image.pixels[static_cast<size_t>(row * image.width * 4)],
                  static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch,
                  static_cast<size_t>(image.width * 4));
    EXPECT_TRUE(engine::SavePng(image, path));
  }

  std::unique_ptr<RockFieldScene> scene_;
  std::vector<std::unique_ptr<FormationDescription>> descriptions_;
  engine::Camera* camera_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(RockArtTest, RocksFillTheirColumnsAndTheHolesShowTheSky) {
  scene_->StartRun();
  scene_->field->noRocks = true;
  RocksController& field = *scene_->field;
  const std::vector<std::pair<std::string, float>> rows = {
      {"1100011", 3.2f}, {"1111011", 0.9f}, {"0111110", -1.4f}, {"1010101", -3.7f}};
  for (const auto& [cells, y] : rows) Lay(cells, y);
  // Its only rock cell is column 3, so GetAnyRock below can only mean this rock.
  RockFormation& breaking = Lay("0001000", 4.3f);
  scene_->Frame();
  breaking.Explode(false, 300);
  scene_->Frames(9);
  Draw();
  SaveIfAsked();

  for (const auto& [cells, y] : rows) {
    SCOPED_TRACE(cells);
    // One frame before the explosion and nine after make 10 steps at 5.1 units a second, or 0.85
    // units. The row laid at 3.2 is therefore drawn at 2.35 and probed at 2.70.
    const float fallen = 10 * 5.1f / 60;
    for (int c = 0; c < 7; ++c) {
      // firstRockPosX is the left edge of column 0, so the added half puts the probe in the middle
      // of the column.
      const float x = field.firstRockPosX + (static_cast<float>(c) + 0.5f) * field.rockSeparation;
      const SDL_Color colour = At({x, y - fallen + 0.35f, 0});
      // Checks both directions: a rock cell that shows sky fails, and so does a hole that shows
      // rock.
      EXPECT_EQ(IsSky(colour), cells[static_cast<size_t>(c)] == '0') << "column " << c;
    }
  }
  // The broken rock's own sprite is gone; its pieces fly apart.
  const Rock* broken = breaking.GetAnyRock();
  EXPECT_FALSE(ComponentOf<engine::SpriteRenderer>(broken->gameObject()).enabled());
  // A rock's position is its left edge, so 0.386, half a column, is taken off to measure from its
  // middle. The widest piece decides, and with no pieces the spread stays 0 and the test fails.
  float spread = 0;
  for (engine::GameObject* piece : broken->subRocks)
    spread = std::max(spread, std::abs(piece->transform().position().x - broken->position().x - 0.386f));
  EXPECT_GT(spread, 0.1f);
}

}  // namespace
}  // namespace rocks_test
