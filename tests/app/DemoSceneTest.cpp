// The engine's media on one screen: an animated sprite, particles and a canvas button, drawn headless.
// The picture is left in the build folder (demo.png) for a look.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameComponents.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"

namespace {

TEST(DemoSceneTest, AnimatedSpriteParticlesAndButtonAreDrawn) {
  engine::Time::Reset();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  RegisterGameComponents();
  engine::SortingLayers::LoadFromAssets();
  auto text = engine::Resources::ReadFile(MORVO_TEST_DATA_DIR "/demo.json");
  ASSERT_TRUE(text);
  auto scene = std::make_shared<engine::JsonDocument>();
  ASSERT_TRUE(engine::ParseJson(*text, *scene));

  const std::string shot = MORVO_TEST_OUTPUT_DIR "/demo.png";
  engine::HeadlessBackend::Options options;
  options.screenshots[40] = shot;
  engine::World world;
  engine::HeadlessBackend backend(std::move(options));
  ASSERT_TRUE(backend.Open());
  ASSERT_TRUE(engine::SceneLoader::Build(world, scene));
  engine::GameObject* body = world.Find("Bobber");
  engine::GameObject* sparks = world.Find("Sparks");
  ASSERT_TRUE(body && sparks);
  auto* particles = sparks->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  const engine::Vec3 start = body->transform().position();
  engine::RunFrames(world, backend, 40);

  EXPECT_NE(body->transform().position(), start) << "the animator moves the sprite";
  EXPECT_GT(particles->particleCount(), 20);
  const engine::Image picture = engine::LoadImageFile(shot);
  ASSERT_EQ(picture.width, 540);
  // The button's green, 80 + 45 pixels above the bottom, left of its label.
  const size_t y = 960 - 125, x = 160;
  const std::uint8_t* px = &picture.pixels[(y * 540 + x) * 4];
  EXPECT_LT(px[0], 100);
  EXPECT_GT(px[1], 140);
  engine::Fonts::Shutdown();  // SDL_ttf's fonts would otherwise show as leaks
}

}  // namespace
