// The cost of one fixed physics step with the play field's load: about 60 falling kinematic rocks,
// each a solid box with a trigger child, and one kinematic panda moved by code every step. Second
// argument 1: the rocks' triggers also meet the neighbouring rocks (no layer keeps rocks apart).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

engine::GameObject& Rock(engine::World& world, int index, int layer) {
  engine::GameObject& rock = world.CreateObject("rock");
  rock.setLayer(layer);
  rock.transform().setPosition({static_cast<float>(index % 9) - 4.0f, 2.0f + static_cast<float>(index / 9) * 1.5f, 0});
  auto& body = rock.AddComponent<engine::Rigidbody2D>();
  body.setBodyType(engine::BodyType2D::Kinematic);
  body.setVelocity({0, -2.5f});
  body.setAngularVelocity(40);
  rock.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
  engine::GameObject& near = world.CreateObject("near", &rock);
  near.setLayer(layer);
  auto& trigger = near.AddComponent<engine::CircleCollider2D>();
  trigger.radius = 1.2f;
  trigger.isTrigger = true;
  return rock;
}

void BM_PhysicsStepRocksAndPanda(benchmark::State& state) {
  engine::Time::Reset();
  engine::Time::setFixedDeltaTime(kStep);
  engine::Physics2D::ResetLayerCollisions();
  constexpr int kRockLayer = 8;
  if (state.range(1) == 0) engine::Physics2D::IgnoreLayerCollision(kRockLayer, kRockLayer);
  engine::World world;
  std::vector<engine::GameObject*> rocks;
  for (int i = 0; i < state.range(0); ++i) rocks.push_back(&Rock(world, i, kRockLayer));
  engine::GameObject& panda = world.CreateObject("panda");
  panda.AddComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType2D::Kinematic);
  panda.AddComponent<engine::BoxCollider2D>().size = {0.8f, 1.2f};
  world.Step(kStep);
  int step = 0;
  for (auto _ : state) {
    ++step;
    panda.transform().setPosition({2.5f * std::sin(static_cast<float>(step) * 0.05f), -3, 0});
    // Rocks that fell past the panda start again at the top, as the wave pool does.
    for (engine::GameObject* rock : rocks) {
      const engine::Vec3 p = rock->transform().position();
      if (p.y < -6) rock->transform().setPosition({p.x, p.y + 14, 0});
    }
    world.Step(kStep);
  }
  state.SetItemsProcessed(state.iterations());
  engine::Physics2D::ResetLayerCollisions();
}
BENCHMARK(BM_PhysicsStepRocksAndPanda)->Args({60, 0})->Args({60, 1});

}  // namespace
