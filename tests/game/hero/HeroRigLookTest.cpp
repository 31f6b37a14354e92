// Draws the hero rig in its main poses on a software screen; with MORVO_HERO_SHOTS=<folder> the pictures
// are saved there as PNG files to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/SoftwareScreen.h"
#include "tests/game/hero/HeroTestScene.h"

namespace hero_test {
namespace {

engine::Image Capture(engine::SoftwareScreen& screen) {
  engine::Image image;
  const engine::Vec2 size = screen.size();
  image.width = static_cast<int>(size.x);
  image.height = static_cast<int>(size.y);
  image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const SDL_Color c = screen.At(x, image.height - 1 - y);
      std::uint8_t* p =
          &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 255;
    }
  return image;
}

void Save(engine::SoftwareScreen& screen, const std::string& name) {
  const char* folder = std::getenv("MORVO_HERO_SHOTS");
  if (!folder || !*folder) return;
  engine::SavePng(Capture(screen), std::string(folder) + "/" + name + ".png");
}

// Pixels of a rectangle (y up) in the light lime of the healthy stalk and its leaves, which neither the
// sky nor the darker hills have.
int GreenPixels(const engine::SoftwareScreen& screen, int x0, int y0, int x1, int y1) {
  return screen.Count(x0, y0, x1, y1, [](SDL_Color c) { return c.g > 200 && c.r > 130 && c.b < 120; });
}

// The game scene's sky and hills behind the hero, to judge the stalk against them.
void AddBackground(engine::World& world) {
  struct Layer {
    const char* sprite;
    engine::Vec3 position, scale;
    const char* sortingLayer;
    int order;
  };
  const Layer layers[] = {{"sky", {0, 0, 0}, {1.15f, 1.15f, 1}, "Background", 0},
                          {"hills_back", {0, -2.55f, 0}, {1, 1, 1}, "Scenery", 0},
                          {"hills_front", {0, -3.55f, 0}, {1.05f, 1, 1}, "Scenery", 1}};
  for (const Layer& layer : layers) {
    engine::GameObject& o = world.CreateObject(layer.sprite);
    o.transform().setLocalPosition(layer.position);
    o.transform().setLocalScale(layer.scale);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::Sprites::Get(layer.sprite);
    r.sortingLayerName = layer.sortingLayer;
    r.sortingOrder = layer.order;
  }
}

TEST(HeroRigLook, StalkBendsTheWayItIsHeldAndBurnsAtDeath) {
  engine::SoftwareScreen screen;
  HeroTestScene scene;
  ASSERT_NE(scene.tree, nullptr);
  AddBackground(scene.world);
  scene.Frames(30);
  screen.Draw(scene.world);
  Save(screen, "hero_centre");

  // Hold the right half until the end stop, then the left.
  scene.tree->TouchBegan(scene.MakeTouch(1, 400, 300, engine::TouchPhase::Began));
  scene.Frames(10);
  screen.Draw(scene.world);
  Save(screen, "hero_going_right");
  scene.Frames(50);
  screen.Draw(scene.world);
  Save(screen, "hero_right");
  const int greenRight = GreenPixels(screen, 300, 150, 540, 330);
  scene.tree->TouchEnded(scene.MakeTouch(1, 400, 300, engine::TouchPhase::Ended));
  scene.tree->TouchBegan(scene.MakeTouch(2, 100, 300, engine::TouchPhase::Began));
  scene.Frames(90);
  screen.Draw(scene.world);
  Save(screen, "hero_left");
  const int greenLeft = GreenPixels(screen, 0, 150, 240, 330);
  scene.tree->TouchEnded(scene.MakeTouch(2, 100, 300, engine::TouchPhase::Ended));
  // At the panda's height the upper stalk is on the side it was held to.
  EXPECT_GT(greenRight, 150);
  EXPECT_GT(greenLeft, 150);

  scene.Frames(120);
  scene.panda->Yay();
  scene.Frames(15);
  screen.Draw(scene.world);
  Save(screen, "hero_cheer");
  scene.Frames(120);

  scene.panda->Scared();
  scene.Frames(6);
  screen.Draw(scene.world);
  Save(screen, "hero_scared");
  scene.Frames(60);

  for (int death = 0; death < 3; ++death) {
    scene.ScriptRandom({death});
    scene.tree->PandaDeath(true);
    scene.Frames(90);
    screen.Draw(scene.world);
    Save(screen, "hero_dead_" + std::to_string(death + 1));
    EXPECT_LT(GreenPixels(screen, 180, 0, 360, 300), 50) << "death " << death;
    scene.tree->PandaDeath(false);
    scene.Frames(5);
  }
}

}  // namespace
}  // namespace hero_test
