// The cost of one frame (one physics step) of a run with a full rock field: the game's rock field
// (assets/templates/RockField.json), waves laid and recycled, every rock's body, pieces and triggers,
// and a blinking panda the rocks pass through while the goal scores. Second argument 1: the rock layer
// ignores itself and the goal's layer, as the game's layer matrix is to have it.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SceneRenderer.h"
#include "game/frame/FrameComponents.h"
#include "game/frame/GameEventsManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/waves/RockComponents.h"
#include "game/waves/RocksController.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/MenuBase.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kRockLayer = 8;
constexpr int kGoalLayer = 9;

void BM_RockFieldFrame(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::Time::Reset();
  engine::Time::setFixedDeltaTime(kStep);
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  RegisterFrameComponents();
  RegisterRockComponents();
  engine::Physics2D::ResetLayerCollisions();
  if (state.range(0) == 1) {
    engine::Physics2D::IgnoreLayerCollision(kRockLayer, kRockLayer);
    engine::Physics2D::IgnoreLayerCollision(kRockLayer, kGoalLayer);
  }
  {
    engine::World world;
    world.MakeCurrent();
    // The in-run screen on top, so the goal scores.
    engine::GameObject& guiObject = world.CreateObject("GuiManager");
    auto& gameplay = world.CreateObject("Gameplay", &guiObject).AddComponent<MenuBase>();
    guiObject.AddComponent<GuiManager>().menuStack.push_back(&gameplay);
    auto& bus = world.CreateObject("Game").AddComponent<GameEventsManager>();
    engine::GameObject* field = engine::SceneLoader::Instantiate(world, "RockField", {0, 0, 0}, {0, 0, 0});
    auto* rocks = field ? field->GetComponent<RocksController>() : nullptr;
    engine::GameObject& pandaObject = world.CreateObject("Panda");
    pandaObject.transform().setPosition({0, -2, 0});
    auto& panda = pandaObject.AddComponent<PandaBehaviour>();
    pandaObject.AddComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType2D::Kinematic);
    pandaObject.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
    world.Step(kStep);
    if (!rocks) {
      state.SkipWithError("no rock field");
      return;
    }
    bus.OnGameStart();
    rocks->StartRocks();
    panda.SetIsFlashing(true);
    // Until the field is full.
    for (int i = 0; i < 10 * 60; ++i) world.Step(kStep);
    for (auto _ : state) world.Step(kStep);
    state.counters["waves"] = static_cast<double>(rocks->CurrentFormations.size());
  }
  engine::Physics2D::ResetLayerCollisions();
  engine::Time::Reset();
}
BENCHMARK(BM_RockFieldFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
