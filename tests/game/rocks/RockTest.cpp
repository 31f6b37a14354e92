// One rock on its own: placement, the break, freezing and the speed change.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/Utils.h"
#include "game/waves/Rock.h"
#include "game/waves/RocksController.h"
#include "tests/game/rocks/RockFieldScene.h"

namespace rocks_test {
namespace {

engine::Rigidbody2D& BodyOf(engine::GameObject* object) { return ComponentOf<engine::Rigidbody2D>(*object); }

// Looks at the rock's own renderer. The pieces have renderers of their own and are checked
// separately.
bool OwnSpriteShown(const Rock& rock) { return ComponentOf<engine::SpriteRenderer>(rock.gameObject()).enabled(); }

// The rock's own collider; those on its children are not covered by this.
bool OwnColliderOn(const Rock& rock) { return ComponentOf<engine::Collider2D>(rock.gameObject()).enabled(); }

// Set and Reset are a pair: whatever one switches on, the other must switch off, or a pooled rock
// could be seen or hit.
TEST(RockTest, SetPutsAWholeRockOnTheFieldAndResetParksItHidden) {
  RockFieldScene scene;
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_MEDIUM, {-1.0f, 2.0f});
  scene.Frame();
  EXPECT_NEAR(rock.position().x, -1.0f, 1e-4f);
  // One frame of falling at 5.1 units a second is 0.085, so the rock is at about 1.915.
  EXPECT_NEAR(rock.position().y, 2.0f - 5.1f / 60, 1e-3f);
  EXPECT_EQ(rock.velocity(), (engine::Vec2{0, RocksController::kRunStartRockSpeed}));
  EXPECT_TRUE(OwnSpriteShown(rock));
  EXPECT_TRUE(OwnColliderOn(rock));
  // The pieces have bodies of their own. They stay on the falling rock because they share its
  // velocity and have no gravity.
  for (engine::GameObject* piece : rock.subRocks) {
    EXPECT_EQ(BodyOf(piece).velocity(), rock.velocity());
    EXPECT_EQ(BodyOf(piece).gravityScale(), 0);
  }

  rock.Reset();
  EXPECT_EQ(rock.position(), Utils::resetPosition);
  EXPECT_EQ(rock.velocity(), (engine::Vec2{0, 0}));
  EXPECT_FALSE(OwnSpriteShown(rock));
  EXPECT_FALSE(OwnColliderOn(rock));
  for (engine::GameObject* piece : rock.subRocks) EXPECT_FALSE(ComponentOf<engine::SpriteRenderer>(*piece).enabled());
}

// After the break the rock itself goes on at the wave's speed, unseen and untouchable, while its
// pieces get gravity and fly off. Setting it again must undo all of that before it can be reused.
TEST(RockTest, ExplodeLeavesTheRemainsFallingWithTheWaveAndThrowsThePieces) {
  RockFieldScene scene;
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_BIG, {-1.0f, 2.0f});
  scene.Frame();
  rock.Explode(false, 0);
  EXPECT_TRUE(BodyOf(&rock.gameObject()).isKinematic());
  EXPECT_FALSE(OwnSpriteShown(rock));
  EXPECT_FALSE(OwnColliderOn(rock));
  for (engine::Transform* child : rock.transform().children())
    for (auto* c : child->gameObject().GetComponents<engine::Collider2D>()) EXPECT_FALSE(c->enabled());
  ASSERT_EQ(rock.subRocks.size(), 5u);
  for (engine::GameObject* piece : rock.subRocks) {
    EXPECT_EQ(BodyOf(piece).gravityScale(), Rock::kThrownGravityScale);
    EXPECT_TRUE(ComponentOf<engine::SpriteRenderer>(*piece).enabled());
  }
  const float rockY = rock.position().y;
  scene.RunSeconds(0.5f);
  // Half a second at 5.1 units a second is 2.55 units: breaking must neither stop the rock nor
  // speed it up.
  EXPECT_NEAR(rock.position().y, rockY - 5.1f * 0.5f, 0.02f);
  for (engine::GameObject* piece : rock.subRocks) {
    // Thrown sideways and pulled down faster than the wave.
    EXPECT_GT(std::abs(BodyOf(piece).velocity().x), 0.1f);
    EXPECT_LT(piece->transform().position().y, rock.position().y);
  }

  // Set again: whole, pieces back in place and hanging on the rock.
  rock.Set({0, 3}, -5.1f);
  EXPECT_FALSE(BodyOf(&rock.gameObject()).isKinematic());
  EXPECT_TRUE(OwnSpriteShown(rock));
  for (size_t i = 0; i < rock.subRocks.size(); ++i) {
    // subRocksPos holds each piece's place relative to the rock, which is how the scattered pieces
    // find their way back.
    EXPECT_EQ(rock.subRocks[i]->transform().localPosition(), rock.subRocksPos[i]);
    EXPECT_EQ(BodyOf(rock.subRocks[i]).gravityScale(), 0);
  }
}

// Freeze has to remember the velocity before it stops the rock, since Unfreeze takes no speed from
// the caller.
TEST(RockTest, FreezeStopsTheRockAndUnfreezeGivesItsVelocityBack) {
  RockFieldScene scene;
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_SMALL, {0, 2});
  scene.Frame();
  rock.Freeze();
  const float y = rock.position().y;
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(rock.position().y, y, 1e-4f);
  rock.Unfreeze();
  EXPECT_EQ(rock.velocity(), (engine::Vec2{0, -5.1f}));
  // The clock restarts from the frozen height, so the rock is 2.55 units lower after half a
  // second.
  scene.RunSeconds(0.5f);
  EXPECT_NEAR(rock.position().y, y - 2.55f, 0.02f);
}

// Gravity scale tells the two sorts of pieces apart: zero means hanging, anything thrown has its
// own. One piece is put in the thrown state by hand, so both sorts are on the same rock.
TEST(RockTest, SpeedChangeReachesOnlyThePiecesStillHangingOnTheRock) {
  RockFieldScene scene;
  Rock& rock = scene.PlaceRock(Rock::TYPE_ROCK_MEDIUM, {0, 2});
  engine::Rigidbody2D& thrown = BodyOf(rock.subRocks[0]);
  engine::Rigidbody2D& hanging = BodyOf(rock.subRocks[1]);
  thrown.setGravityScale(Rock::kThrownGravityScale);
  thrown.setVelocity({1, 1});
  // A velocity the rock doesn't have serves as a marker: if the setter touched this piece, the
  // value would be gone.
  hanging.setVelocity({0.5f, 0.5f});

  // The current speed again changes nothing, on the rock or its pieces.
  rock.SetVelocityY(RocksController::kRunStartRockSpeed);
  EXPECT_EQ(hanging.velocity(), (engine::Vec2{0.5f, 0.5f}));

  rock.SetVelocityY(-7);
  EXPECT_EQ(rock.velocity(), (engine::Vec2{0, -7}));
  // The piece takes over the rock's whole velocity, not just y, so its x goes from 0.5 to 0 as
  // well.
  EXPECT_EQ(hanging.velocity(), (engine::Vec2{0, -7}));
  EXPECT_EQ(thrown.velocity(), (engine::Vec2{1, 1}));

  // Changing x must leave the falling speed of -7 as it is.
  rock.SetVelocityX(2);
  EXPECT_EQ(rock.velocity(), (engine::Vec2{2, -7}));
  EXPECT_EQ(hanging.velocity(), (engine::Vec2{2, -7}));
}

}  // namespace
}  // namespace rocks_test
