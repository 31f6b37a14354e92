// The game's digit art: the controller shows the digit "value" names with a pop, the ten sprites differ,
// and drawn over the sky every digit (and the coin) has a dark outline around a bright fill. The picture is written to
// the test folder (score_digits.png) for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/score/GameScore.h"
#include "game/score/ScoreComponents.h"
#include "tests/engine/render/SoftwareScreen.h"

namespace {

// Uses the game's real assets, not test data, so these tests fail when the art or the digit
// controller changes. The component types are registered before any template is instantiated.
class DigitArtTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
    engine::SceneRenderer::RegisterComponents();
    engine::RegisterAnimationComponents();
    RegisterScoreComponents();
  }

  // Returns null when the template can't be made or has no GameScore on it, so callers must check
  // before use.
  GameScore* Display(engine::World& world) {
    engine::GameObject* object = engine::SceneLoader::Instantiate(world, "ScoreDisplay", {}, {});
    return object ? object->GetComponent<GameScore>() : nullptr;
  }
};

// The sprite is checked two short steps after each change, the scale a full second later. That
// keeps the choice of digit apart from the pop that goes with it.
TEST_F(DigitArtTest, TheValueChoosesTheDigitAndAChangePopsIt) {
  engine::World world;
  engine::GameObject* digit = engine::SceneLoader::Instantiate(world, "ScoreDigit", {}, {});
  ASSERT_NE(digit, nullptr);
  auto* animator = digit->GetComponent<engine::Animator>();
  // The sprite is looked up through the children, and it is this glyph's transform that the pop
  // scales.
  auto* glyph = digit->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(glyph, nullptr);
  // The order jumps up and down through all ten digits, so a controller that could only count on
  // to a neighbour would fail. The repeated 5 at the end must keep its sprite.
  for (int value : {3, 0, 9, 1, 8, 2, 7, 4, 6, 5, 5}) {
    SCOPED_TRACE("value " + std::to_string(value));
    animator->SetFloat("value", static_cast<float>(value));
    world.Step(1.0f / 30);
    world.Step(1.0f / 30);
    ASSERT_NE(glyph->sprite, nullptr);
    EXPECT_EQ(glyph->sprite->name(), "score_digit_" + std::to_string(value));
    world.Step(1);
    EXPECT_NEAR(glyph->transform().localScale().x, 1, 1e-4f) << "the pop does not settle";
  }
  // The fifth place may hold more than one digit; it shows the highest digit rather than nothing.
  animator->SetFloat("value", 12);
  // GameScore puts everything above the thousands into the fifth place, so 123456 gives it 12.
  world.Step(1);
  EXPECT_EQ(glyph->sprite->name(), "score_digit_9");

  animator->SetFloat("value", 4);
  world.Step(1.0f / 30);
  world.Step(1.0f / 30);
  // Caught in the middle of the pop, about 0.07 seconds in, the scale must differ from 1 by more
  // than 0.05.
  EXPECT_GT(std::fabs(glyph->transform().localScale().x - 1), 0.05f) << "no pop";
}

// Compares each pair once, 45 in all, by the raw pixels, so the same picture saved under two names
// is found.
TEST_F(DigitArtTest, TheTenDigitsAreDifferentPictures) {
  for (int a = 0; a < 10; ++a) {
    auto first = engine::Sprites::Get("score_digit_" + std::to_string(a));
    ASSERT_NE(first, nullptr);
    // An empty picture has to be ruled out first, because it would differ from every real one and
    // pass the comparison.
    ASSERT_FALSE(first->image().empty());
    for (int b = a + 1; b < 10; ++b) {
      auto second = engine::Sprites::Get("score_digit_" + std::to_string(b));
      ASSERT_NE(second, nullptr);
      EXPECT_NE(first->image().pixels, second->image().pixels) << a << " and " << b << " look the same";
    }
  }
}

TEST_F(DigitArtTest, DigitsReadOverTheSky) {
  engine::SoftwareScreen screen;
  ASSERT_NE(screen.renderer(), nullptr);
  {
    // The world lives in an inner block, so it and its renderers are destroyed before the screen
    // they were drawn on.
    engine::World world;
    engine::GameObject& cameraObject = world.CreateObject("PlayCamera");
    cameraObject.transform().setPosition({0, 0, -9});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 56.14f;
    camera.backgroundColor = engine::Color{0.24f, 0.56f, 0.84f, 1};
    engine::GameObject& sky = world.CreateObject("Sky");
    sky.transform().setLocalScale({1.15f, 1.15f, 1});
    sky.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprites::Get("sky");
    engine::GameObject& coin = world.CreateObject("Coin");
    coin.transform().setPosition({-0.8f, -0.3f, 0});
    auto& coinRenderer = coin.AddComponent<engine::SpriteRenderer>();
    coinRenderer.sprite = engine::Sprites::Get("score_coin");
    // The sky keeps its default order; the higher number puts the coin in front of it.
    coinRenderer.sortingOrder = 1;

    struct Line {
      int number;
      float y;
      int alignment;
      float scale;
    };
    // The first two numbers show all ten digits between them. The third adds right alignment and a
    // smaller scale, and the last stands level with the coin.
    const Line lines[] = {{12345, 3.55f, GameScore::CENTERED, 1},
                          {67890, 2.3f, GameScore::CENTERED, 1},
                          {2048, 1.0f, GameScore::RIGHT_ALIGNED, 0.9f},
                          {7, -0.3f, GameScore::CENTERED, 1}};
    std::vector<GameScore*> displays;
    for (const Line& line : lines) {
      GameScore* display = Display(world);
      ASSERT_NE(display, nullptr);
      // Scaling has to come before _Update, because the layout spaces the digits by the scaled
      // width.
      if (line.scale != 1) display->Scale(line.scale);
      display->Score(line.number);
      display->_Update(line.alignment == GameScore::CENTERED ? 0.0f : 1.2f, line.y, line.alignment);
      // New displays are hidden, so without this the digits would be laid out but not drawn.
      display->Toggle(true);
      displays.push_back(display);
    }
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 30);  // the pops settle
    screen.Draw(world);

    engine::Image picture;
    picture.width = static_cast<int>(screen.size().x);
    picture.height = static_cast<int>(screen.size().y);
    picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height * 4));
    // Rows are copied from the highest y down to 0, so the picture's first row is the top of the y
    // range.
    for (int y = picture.height - 1; y >= 0; --y)
      for (int x = 0; x < picture.width; ++x) {
        const SDL_Color c = screen.At(x, y);
        // Alpha is written as fully opaque, whatever the screen holds.
        picture.pixels.insert(picture.pixels.end(), {c.r, c.g, c.b, 255});
      }
    const std::string path = testing::TempDir() + "/score_digits.png";
    EXPECT_TRUE(engine::SavePng(picture, path));
    engine::Log::Info("digit picture: " + path);

    // Dark means that the three channels add up to less than 270, an average below 90.
    const auto dark = [](SDL_Color c) { return c.r + c.g + c.b < 3 * 90; };
    // Bright asks for strong red and green with limited blue, so white fails on its blue. The
    // camera's background, roughly 61, 143, 214, is neither bright nor dark (its sum is 418), so
    // plain background can't pass for outline or fill.
    const auto bright = [](SDL_Color c) { return c.r > 220 && c.g > 180 && c.b < 200; };
    const engine::Vec3 coinAt = camera.WorldToScreenPoint(coin.transform().position(), screen.size());
    const int coinX = static_cast<int>(coinAt.x);
    const int coinY = static_cast<int>(coinAt.y);
    // The box is about 50 by 50 pixels around the coin's centre, so 100 pixels are some 4 percent
    // of it: enough to prove an outline, loose enough for small changes to the art.
    EXPECT_GT(screen.Count(coinX - 25, coinY - 25, coinX + 25, coinY + 25, dark), 100) << "coin outline";
    EXPECT_GT(screen.Count(coinX - 25, coinY - 25, coinX + 25, coinY + 25, bright), 100) << "coin face";
    for (std::size_t line = 0; line < displays.size(); ++line) {
      const GameScore& display = *displays[line];
      // Goes through the digits in use; the rest of the pool is parked off screen and has nothing
      // to find.
      for (int k = 0; k < display.numberRenderer.numberDigits; ++k) {
        SCOPED_TRACE("line " + std::to_string(line) + " digit " + std::to_string(k));
        // Each digit's place comes from the same camera that drew it, so the boxes follow when the
        // layout or the view changes.
        const engine::Vec3 at = camera.WorldToScreenPoint(
            display.numbers[static_cast<std::size_t>(k)]->transform().position(), screen.size());
        const int cx = static_cast<int>(at.x);
        const int cy = static_cast<int>(at.y);
        EXPECT_GT(screen.Count(cx - 25, cy - 35, cx + 25, cy + 35, dark), 150) << "no outline";
        EXPECT_GT(screen.Count(cx - 25, cy - 35, cx + 25, cy + 35, bright), 150) << "no fill";
      }
    }
  }
}

}  // namespace
