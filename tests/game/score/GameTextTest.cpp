// World-space texts with and without their shadow copy.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/WorldText.h"
#include "game/score/GameText.h"

namespace {

// GameText is added and then configured while the batch is still open. Its setup has to find the
// shadow mesh, colour, layer and order already in place, since the tests read the results straight
// after construction without stepping the world.
struct TextScene {
  // A GameText with its shadow on a child object, set up as a scene would before creation.
  explicit TextScene(bool useShadow) {
    world.BeginBatch();
    engine::GameObject& object = world.CreateObject("Coins");
    main = &object.AddComponent<engine::WorldText>();
    main->text = "12";
    main->color = engine::Color{1, 1, 1, 1};
    engine::GameObject& shadowObject = world.CreateObject("Shadow", &object);
    shadow = &shadowObject.AddComponent<engine::WorldText>();
    shadow->text = "old";
    text = &object.AddComponent<GameText>();
    text->useShadow = useShadow;
    text->shadowMesh = shadow;
    text->shadowColor = engine::Color{0.1f, 0.2f, 0.3f, 0.5f};
    text->layerName = "UI";
    text->sortingOrder = 7;
    // Depth 3 differs from x and y, so a SetScale that wrote all three axes would show up.
    object.transform().setLocalScale({1, 1, 3});
    world.EndBatch();
  }

  // The world owns the objects. The pointers below are borrowed from it and end with the scene.
  engine::World world;
  engine::WorldText* main = nullptr;
  engine::WorldText* shadow = nullptr;
  GameText* text = nullptr;
};

TEST(GameTextTest, TheShadowTakesTheLayerTheTextAndItsOwnColour) {
  TextScene scene(true);
  EXPECT_EQ(scene.text->myText, scene.main);
  EXPECT_FALSE(scene.text->enabled());
  for (const engine::WorldText* mesh : {scene.main, scene.shadow}) {
    EXPECT_EQ(mesh->sortingLayerName, "UI");
    EXPECT_EQ(mesh->sortingOrder, 7);
  }
  EXPECT_EQ(scene.shadow->text, "12");
  // Blue is 1 in the main colour and 0.3 in shadowColor, so this tells the two apart.
  EXPECT_FLOAT_EQ(scene.shadow->color.b, 0.3f);

  scene.text->Text("55");
  scene.text->color(engine::Color{1, 0, 0, 1});
  EXPECT_EQ(scene.text->Text(), "55");
  EXPECT_EQ(scene.shadow->text, "55");
  EXPECT_FLOAT_EQ(scene.main->color.g, 0);
  // Recolouring reaches only the main mesh: its green drops to 0 while the shadow keeps 0.2.
  EXPECT_FLOAT_EQ(scene.shadow->color.g, 0.2f);

  scene.text->Toggle(false);
  EXPECT_FALSE(scene.main->enabled());
  EXPECT_FALSE(scene.shadow->enabled());
  scene.text->Toggle(true);
  EXPECT_TRUE(scene.shadow->enabled());
}

TEST(GameTextTest, WithoutShadowOnlyTheMainTextChanges) {
  TextScene scene(false);
  EXPECT_EQ(scene.shadow->text, "old");
  // The shadow mesh is assigned here too, so useShadow alone decides that layer "UI" is not passed
  // on.
  EXPECT_EQ(scene.shadow->sortingLayerName, "Default");
  scene.text->Text("3");
  EXPECT_EQ(scene.main->text, "3");
  EXPECT_EQ(scene.shadow->text, "old");
  scene.text->Toggle(false);
  EXPECT_FALSE(scene.main->enabled());
  EXPECT_TRUE(scene.shadow->enabled());
}

TEST(GameTextTest, SetScaleKeepsDepthAndLeavesTheShadowAlone) {
  TextScene scene(true);
  scene.text->SetScale(0.5f);
  const engine::Vec3 scale = scene.main->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 0.5f);
  EXPECT_FLOAT_EQ(scale.y, 0.5f);
  EXPECT_FLOAT_EQ(scale.z, 3);
  // This is the local scale. The shadow is a child, so it already shrinks with its parent, and
  // scaling it as well would apply the factor twice.
  EXPECT_FLOAT_EQ(scene.shadow->transform().localScale().x, 1);
}

TEST(GameTextTest, WithoutATextMeshNothingBreaks) {
  engine::World world;
  GameText& text = world.CreateObject("Empty").AddComponent<GameText>();
  EXPECT_EQ(text.myText, nullptr);
  text.Text("9");
  text.color(engine::Color{0, 0, 0, 1});
  text.Toggle(true);
  // The "9" set above is not kept anywhere: without a mesh the getter gives an empty string.
  EXPECT_EQ(text.Text(), "");
}

}  // namespace
