/*
 * Checks how materials change the pixels of sprites, how they are copied and shared, and how they
 * are read from JSON. The pixel tests build a world with a camera, draw it with a software
 * renderer and read single pixels back, so a shader is judged by what reaches the screen. One test
 * calls the shaded texture directly, because its build counter shows whether work was repeated.
 * The asset tests point the static assets folder at a scratch directory, and their teardown
 * empties the static caches and restores the folder before the next test runs.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LoadContext.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "engine/render/ShadedTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/SoftwareScreen.h"

namespace engine {
namespace {

// kClearWhite differs from kWhite in alpha alone, so a mask made of the two can hide pixels only
// through its alpha.
constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClearWhite{255, 255, 255, 0},
    kWhite{255, 255, 255, 255};

// A sprite of 100 x 100 pixels at 100 pixels a unit, drawn at the centre of a 540 x 960 screen: it covers
// x 220..320 and y 430..530.
class MaterialTest : public testing::Test {
 protected:
  // The opaque black background is what Classify reports as Black wherever the sprite lets nothing
  // through.
  void SetUp() override {
    world_ = std::make_unique<World>();
    GameObject& cam = world_->CreateObject("Camera");
    cam.transform().setLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override { world_.reset(); }

  // The sprite is centred on position, and the returned renderer belongs to the world, so the
  // reference ends with TearDown.
  SpriteRenderer& AddSprite(Image image, Vec3 position = {}) {
    GameObject& o = world_->CreateObject("sprite");
    o.transform().setLocalPosition(position);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::make_shared<Sprite>("test", std::move(image), 100.0f);
    return r;
  }

  // Draws the whole world again on each call, so a change to a material or renderer shows in the
  // next reading without a further step.
  SDL_Color At(int x, int yUp) {
    screen_.Draw(*world_);
    return screen_.At(x, yUp);
  }

  // Declared before world_, so it is built first and destroyed last: the textures of the world's
  // sprites belong to its renderer.
  SoftwareScreen screen_;
  std::unique_ptr<World> world_;
};

// Left half red, right half blue.
Image Halves() {
  return PaintedImage(100, 100, [](int x, int) { return x < 50 ? kRed : kBlue; });
}

// Opaque in the bottom half only.
std::shared_ptr<Texture> BottomHalfMask() {
  // PaintedImage passes y counted up from the bottom, so y < 50 is the lower half on screen.
  return std::make_shared<Texture>("mask",
                                   PaintedImage(100, 100, [](int, int y) { return y < 50 ? kWhite : kClearWhite; }));
}

enum class Seen { Black, Red, Blue };

// The thresholds leave room for rounding, while the gap between them catches blends: (128, 0, 127)
// is neither red nor blue, so the expectation fails and Black is still returned.
Seen Classify(SDL_Color c) {
  if (c.r > 200 && c.g < 50 && c.b < 50) return Seen::Red;
  if (c.b > 200 && c.r < 50 && c.g < 50) return Seen::Blue;
  EXPECT_TRUE(c.r < 30 && c.g < 30 && c.b < 30) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  return Seen::Black;
}

TEST_F(MaterialTest, MaskedScrollShowsTheScrolledTextureOnlyUnderTheSlidMask) {
  struct Case {
    Vec2 mainOffset, maskOffset;
    Seen lowerLeft, lowerRight, upperLeft, upperRight;
  };
  // An offset is added to the texture coordinate. With main offset 0.5 the left sample reads u 0.2
  // + 0.5 = 0.7, which is blue, and the right one reads 1.3, which wraps to 0.3, red. The mask
  // does not wrap: with offset 1 the lower samples read v 1.2, and a repeating mask would show
  // them as at 0.2.
  const Case cases[] = {
      {{0, 0}, {0, 0}, Seen::Red, Seen::Blue, Seen::Black, Seen::Black},
      {{0.5f, 0}, {0, 0}, Seen::Blue, Seen::Red, Seen::Black, Seen::Black},
      {{1.5f, 0}, {0, 0}, Seen::Blue, Seen::Red, Seen::Black, Seen::Black},   // the texture repeats
      {{0, 0}, {0, -0.5f}, Seen::Black, Seen::Black, Seen::Red, Seen::Blue},  // the mask slid up
      {{0, 0}, {0, 1}, Seen::Black, Seen::Black, Seen::Black, Seen::Black},   // slid out: nothing shows
  };
  SpriteRenderer& lava = AddSprite(Halves());
  Material& material = lava.material();
  ASSERT_TRUE(material.SetShader("MaskedScroll"));
  material.SetTexture(Material::kMask, BottomHalfMask());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "main " << c.mainOffset.x << ", mask " << c.maskOffset.y);
    // The same material serves all cases, so each one sets both offsets and inherits nothing from
    // the case before.
    material.setMainTextureOffset(c.mainOffset);
    material.SetTextureOffset(Material::kMask, c.maskOffset);
    // The sprite starts at (220, 430), so the four samples are its pixels (20, 20), (80, 20), (20,
    // 80) and (80, 80), well away from the edges at 50.
    EXPECT_EQ(Classify(At(240, 450)), c.lowerLeft);
    EXPECT_EQ(Classify(At(300, 450)), c.lowerRight);
    EXPECT_EQ(Classify(At(240, 510)), c.upperLeft);
    EXPECT_EQ(Classify(At(300, 510)), c.upperRight);
  }
}

TEST_F(MaterialTest, ColorOffsetAddsToTheTextureAndKeepsItsAlpha) {
  // Left half transparent, right half grey 100.
  SpriteRenderer& r = AddSprite(PaintedImage(100, 100, [](int x, int) {
    return x < 50 ? SDL_Color{100, 100, 100, 0} : SDL_Color{100, 100, 100, 255};
  }));
  // Aliases are static and outlive the fixture, hence the ClearAliases at the end of the test.
  Shaders::AddAlias("Custom/Flash", ShaderKind::ColorOffset);
  ASSERT_TRUE(r.material().SetShader("Custom/Flash"));
  r.material().SetColor(Material::kColorOffset, {0.4f, 1.0f, 0, 0});
  SDL_Color c = At(300, 480);
  // Red is 100 + 0.4 * 255 = 202; green would be 100 + 255 = 355 and stops at 255; blue has no
  // offset and stays 100.
  EXPECT_NEAR(c.r, 202, 2);
  EXPECT_EQ(c.g, 255);  // clamped
  EXPECT_NEAR(c.b, 100, 2);
  EXPECT_EQ(At(240, 480).r, 0);  // transparent stays transparent
  // "_Color" and the renderer's colour still tint it.
  r.material().setColor({0.5f, 1, 1, 1});
  r.color = {1, 1, 0, 1};
  c = At(300, 480);
  // The tints multiply after the offset is added: 202 * 0.5 * 1 = 101 for red, and the renderer's
  // zero blue removes blue altogether.
  EXPECT_NEAR(c.r, 101, 2);
  EXPECT_EQ(c.b, 0);
  Shaders::ClearAliases();
}

// A failed SetShader leaves the current shader in place, while a constructor given an unknown name
// has none to keep and falls back to SpritesDefault.
TEST_F(MaterialTest, UnknownShaderNamesKeepTheShader) {
  Material material("ColorOffset");
  EXPECT_FALSE(material.SetShader("Custom/Nothing"));
  EXPECT_EQ(material.shader(), ShaderKind::ColorOffset);
  Material unknown("Custom/Nothing");
  EXPECT_EQ(unknown.shader(), ShaderKind::SpritesDefault);
  EXPECT_EQ(unknown.color(), Color::White());
  EXPECT_EQ(unknown.GetColor(Material::kColorOffset), Color::Clear());
}

TEST_F(MaterialTest, EachRendererGetsItsOwnMaterialOnFirstAccess) {
  auto shared = std::make_shared<Material>();
  // At 1.5 units from the centre the sprites are centred on x 120 and x 420, so each sample reads
  // just one of them.
  SpriteRenderer& left = AddSprite(SolidImage(100, 100, kWhite), {-1.5f, 0, 0});
  SpriteRenderer& right = AddSprite(SolidImage(100, 100, kWhite), {1.5f, 0, 0});
  left.sharedMaterial = right.sharedMaterial = shared;
  Material& own = left.material();
  // The second access must return the same copy, or changes made through the first reference would
  // be lost.
  EXPECT_EQ(&own, &left.material());
  own.setColor({1, 0, 0, 1});
  EXPECT_EQ(shared->color(), Color::White());
  EXPECT_EQ(At(120, 480).g, 0);    // left tinted red
  EXPECT_EQ(At(420, 480).g, 255);  // right untouched
  // A new shared material replaces the renderer's own copy; the next access copies the new one.
  auto blue = std::make_shared<Material>();
  blue->setColor({0, 0, 1, 1});
  left.sharedMaterial = blue;
  // Writing to the copy shows that it was taken from blue, since it has blue's colour, and that
  // blue itself does not receive the new entry.
  left.material().SetColor(Material::kColorOffset, {1, 0, 0, 0});
  EXPECT_EQ(left.material().color(), (Color{0, 0, 1, 1}));
  EXPECT_FALSE(blue->HasColor(Material::kColorOffset));
}

TEST_F(MaterialTest, ShadedPixelsAreRebuiltOnlyWhenTheMaterialChanges) {
  ShadedTexture shaded;
  Image main = Halves();
  GpuTexture mainTexture;
  Material material("MaskedScroll");
  material.SetTexture(Material::kMask, BottomHalfMask());
  // The first call builds the pixels and the repeat reuses them, so the counter stands at 1 after
  // two calls.
  ASSERT_NE(shaded.Get(screen_.renderer(), &material, main, mainTexture), nullptr);
  shaded.Get(screen_.renderer(), &material, main, mainTexture);
  EXPECT_EQ(shaded.builds(), 1);
  material.setMainTextureOffset({0.25f, 0});
  shaded.Get(screen_.renderer(), &material, main, mainTexture);
  // Setting an equal value must not count as a change, so the counter stops at 2.
  material.setMainTextureOffset({0.25f, 0});  // the same offset again
  shaded.Get(screen_.renderer(), &material, main, mainTexture);
  EXPECT_EQ(shaded.builds(), 2);
  // The default shader with no offset draws the main texture itself.
  Material plain;
  EXPECT_EQ(shaded.Get(screen_.renderer(), &plain, main, mainTexture), mainTexture.Get(screen_.renderer(), main));
  EXPECT_EQ(shaded.builds(), 2);
}

// Texture and material resources in a scratch assets folder.
class MaterialAssetsTest : public testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time apart.
  void SetUp() override {
    previous_ = Paths::assetsDir();
    dir_ = std::filesystem::temp_directory_path() / ("morvo-materials-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_ / "resources");
    std::filesystem::create_directories(dir_ / "render" / "materials");
    ASSERT_TRUE(SavePng(SolidImage(8, 4, kWhite), (dir_ / "resources" / "Lava_mask_0.png").string()));
    Paths::SetAssetsDir(dir_);
  }
  void TearDown() override {
    // The caches are static: an entry left here would be handed to a later test that uses the same
    // name with other files.
    Textures::Clear();
    Materials::Clear();
    Paths::SetAssetsDir(previous_);
    std::filesystem::remove_all(dir_);
  }
  void WriteMaterial(const std::string& name, const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read right away.
    std::ofstream(dir_ / "render" / "materials" / (name + ".json")) << json;
  }

  std::filesystem::path previous_, dir_;
};

TEST_F(MaterialAssetsTest, TexturesAreResourcesByName) {
  auto mask = Textures::Get("Lava_mask_0");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->image().width, 8);
  EXPECT_EQ(Textures::Get("Lava_mask_0"), mask);
  EXPECT_EQ(Textures::Get("Lava_mask_1"), nullptr);
  // The joined path would lead back to the existing PNG, so the null result shows that the name
  // itself is refused.
  EXPECT_EQ(Textures::Get("../resources/Lava_mask_0"), nullptr);
}

TEST_F(MaterialAssetsTest, MaterialsAreReadFromJson) {
  WriteMaterial("LavaChannel", R"({"shader": "MaskedScroll",
      "textures": {"_Mask": {"texture": "Lava_mask_0", "offset": [0, 1], "scale": [2, 1]}, "_MainTex": "Missing"},
      "colors": {"_Color": [1, 0.5, 0.5], "_Bad": "red"}})");
  // Bad entries do not fail the whole material: the missing texture reads as null and the colour
  // given as a string is left out. A colour of three numbers gets alpha 1.
  auto lava = Materials::Get("LavaChannel");
  ASSERT_NE(lava, nullptr);
  EXPECT_EQ(lava->shader(), ShaderKind::MaskedScroll);
  ASSERT_NE(lava->GetTexture(Material::kMask), nullptr);
  EXPECT_EQ(lava->GetTextureOffset(Material::kMask), (Vec2{0, 1}));
  EXPECT_EQ(lava->GetTextureScale(Material::kMask), (Vec2{2, 1}));
  EXPECT_EQ(lava->mainTexture(), nullptr);
  EXPECT_EQ(lava->color(), (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(lava->HasColor("_Bad"));
  EXPECT_EQ(Materials::Get("LavaChannel"), lava);  // shared
  EXPECT_EQ(Materials::Get("Nothing"), nullptr);

  // A scene value: a shared material by name, or one of its own.
  World world;
  LoadContext ctx(world, "test");
  JsonDocument doc;
  ASSERT_TRUE(ParseJson(R"(["LavaChannel", {"shader": "ColorOffset"}, 3])", doc));
  std::shared_ptr<Material> read;
  ASSERT_TRUE(ReadField(read, doc[0], ctx));
  // A name resolves to the very object that Materials::Get returned, while an object in the JSON
  // makes a new material and a number is refused.
  EXPECT_EQ(read, lava);
  ASSERT_TRUE(ReadField(read, doc[1], ctx));
  EXPECT_EQ(read->shader(), ShaderKind::ColorOffset);
  EXPECT_FALSE(ReadField(read, doc[2], ctx));
}

}  // namespace
}  // namespace engine
