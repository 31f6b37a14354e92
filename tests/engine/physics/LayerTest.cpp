/*
 * Checks which pairs of layers may touch, first on a bare LayerCollisionMatrix and then through
 * the static Physics2D calls that a running world obeys. The matrix tests need no world. The
 * LayerTest cases share one matrix behind Physics2D, and the fixture resets it around each test so
 * that ignored pairs don't leak. Where log text matters, a LogLines object is created before the
 * call under test, because it hears only what is logged while it lives.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

TEST(LayerCollisionMatrixTest, IgnoringIsSymmetricAndUndone) {
  LayerCollisionMatrix m;
  EXPECT_TRUE(m.Meet(4, 31));
  m.SetIgnore(31, 4, true);
  EXPECT_FALSE(m.Meet(4, 31));
  EXPECT_FALSE(m.Meet(31, 4));
  EXPECT_TRUE(m.Meet(4, 4));
  // The mask has one bit for each layer that layer 4 meets. With only layer 31 ignored the top bit
  // is clear, giving 0x7FFFFFFF.
  EXPECT_EQ(m.MaskOf(4), ~(1u << 31));
  m.SetIgnore(4, 31, false);
  EXPECT_TRUE(m.Meet(31, 4));
}

TEST(LayerCollisionMatrixTest, LayersOutOfRangeMeetNothingAndAreLogged) {
  LogLines log;
  LayerCollisionMatrix m;
  // Taken before the refused calls: a pair with a layer outside 0..31 must not count as a change.
  const auto version = m.version();
  m.SetIgnore(-1, 3, true);
  m.SetIgnore(3, 32, true);
  EXPECT_TRUE(log.Contains("0..31"));
  EXPECT_EQ(m.version(), version);
  EXPECT_FALSE(m.Meet(32, 3));
  EXPECT_EQ(m.MaskOf(-5), 0u);
}

struct MalformedText {
  const char* name;
  const char* text;
};

class MalformedLayerText : public ::testing::TestWithParam<MalformedText> {};

TEST_P(MalformedLayerText, KeepsTheMatrixAndLogs) {
  LogLines log;
  LayerCollisionMatrix m;
  // Gives the failing parse something to lose: the pair must still be ignored afterwards.
  m.SetIgnore(1, 2, true);
  EXPECT_FALSE(m.Parse(GetParam().text, "layers.json"));
  EXPECT_TRUE(log.Contains("layers.json"));
  EXPECT_FALSE(m.Meet(1, 2));
  EXPECT_TRUE(m.Meet(1, 3));
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedLayerText,
                         ::testing::Values(MalformedText{"NotJson", "{ignore: "}, MalformedText{"NoList", "{}"},
                                           MalformedText{"ListIsText", R"({"ignore": "8,9"})"}),
                         CaseName<MalformedText>);

using LayerTest = PhysicsTest;

TEST_F(LayerTest, LoadsTheAssetsFileSkippingBadPairs) {
  LogLines log;
  // The assets directory is process-wide, so it is put back straight after the load. The load is
  // checked with EXPECT, since a failing ASSERT would return before the directory is restored.
  const std::filesystem::path assets = Paths::assetsDir();
  Paths::SetAssetsDir(MORVO_TEST_DATA_DIR);
  Physics2D::IgnoreLayerCollision(1, 2);
  EXPECT_TRUE(Physics2D::LoadLayerCollisions());
  Paths::SetAssetsDir(assets);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 10));
  // Layer 8 ignores 9 but still meets itself, while 10 is parted from itself: a layer paired with
  // itself is an entry of its own.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));  // the file replaces the matrix
  EXPECT_TRUE(log.Contains("skipped [3,40]"));
  EXPECT_TRUE(log.Contains("skipped \"x\""));
}

TEST_F(LayerTest, AMissingFileChangesNothing) {
  Physics2D::IgnoreLayerCollision(1, 2);
  const std::filesystem::path assets = Paths::assetsDir();
  Paths::SetAssetsDir(std::filesystem::path(MORVO_TEST_DATA_DIR) / "nonesuch");
  EXPECT_FALSE(Physics2D::LoadLayerCollisions());
  Paths::SetAssetsDir(assets);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(1, 2));
}

// Parting two layers, or moving an object to a layer that doesn't meet, ends their contacts.
TEST_F(LayerTest, PartingLayersWhileTouchingEndsTheContact) {
  // The first round parts layers 0 and 6 while the objects stay put. The second parts them
  // beforehand and moves the trigger from 0 to 6.
  for (bool matrixChanges : {true, false}) {
    Physics2D::ResetLayerCollisions();
    if (!matrixChanges) Physics2D::IgnoreLayerCollision(0, 6);
    // The trigger spans x -0.5 to 0.5, the solid 0 to 1 and the wall -1 to 0, so the trigger
    // overlaps both others and hears two enters.
    GameObject& trigger = Box("trigger", {0, 0}, BodyType2D::Kinematic, true);
    GameObject& solid = Box("solid", {0.5f, 0}, BodyType2D::Dynamic);
    GameObject& wall = Box("wall", {-0.5f, 0}, std::nullopt);
    if (matrixChanges) {
      solid.setLayer(6);
      wall.setLayer(6);
    }
    Steps(1);
    ASSERT_EQ(LogOf(trigger).Count("TriggerEnter"), 2) << matrixChanges;
    if (matrixChanges)
      Physics2D::IgnoreLayerCollision(0, 6);
    else
      trigger.setLayer(6);
    Steps(1);
    EXPECT_EQ(LogOf(trigger).Count("TriggerExit"), 2) << matrixChanges;
    // Both rounds use the same world, so leftover boxes would overlap the next round's and spoil
    // its counts.
    world.DestroyImmediate(trigger);
    world.DestroyImmediate(solid);
    world.DestroyImmediate(wall);
  }
}

TEST_F(LayerTest, AnObjectOnALayerOutOfRangeMeetsNothing) {
  LogLines log;
  GameObject& odd = Box("odd", {0, 0}, BodyType2D::Kinematic, true);
  odd.setLayer(40);
  // Overlaps the odd box from x 0 to 0.5, so only the layer can keep them from meeting.
  GameObject& other = Box("other", {0.5f, 0}, std::nullopt);
  Steps(1);
  EXPECT_TRUE(log.Contains("layer 40"));
  EXPECT_TRUE(LogOf(other).heard.empty());
}

}  // namespace
}  // namespace engine::test
