// The cost of particles per frame with 2,000 live ones: simulation alone, and drawing them with the
// software renderer (the headless screenshot path).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuTexture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A looping fountain that holds 2,000 particles once warmed up: 1,000 a second living 2 s.
engine::ParticleSystem& Fountain(engine::World& world) {
  engine::GameObject& o = world.CreateObject("fountain");
  // The object stays inactive while it is being configured, so the system first becomes active
  // with all its settings, the fixed seed included, in place.
  o.SetActive(false);
  engine::ParticleSystem& system = o.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = system.settings;
  s.maxParticles = 2000;
  s.startLifetime = 2.0f;
  s.startSpeed = {1, 3};
  s.startSize = {0.05f, 0.2f};
  s.startRotation = {0, 360};
  s.rotationOverLifetime = {-90, 90};
  s.gravityModifier = 0.3f;
  // At a lifetime of 2 s this rate would settle at 2,200 particles, which is above maxParticles,
  // so the cap is what holds the count at 2,000.
  s.emission.rateOverTime = 1100;
  s.shape.type = engine::ParticleShapeType::Cone;
  s.colorOverLifetime.keys = {{0, {1, 0.8f, 0.2f, 1}}, {1, {1, 0, 0, 0}}};
  s.sizeOverLifetime.keys = {{0, 1}, {1, 0.2f}};
  // A fixed seed gives every run the same particles, so timings can be compared.
  s.autoRandomSeed = false;
  s.randomSeed = 1;
  o.SetActive(true);
  // 180 steps of 1/60 s make 3 s, longer than one lifetime, so particles are already dying and
  // being replaced when timing starts.
  for (int i = 0; i < 180; ++i) system.Simulate(kFrame);
  return system;
}

void BM_ParticlesSimulate(benchmark::State& state) {
  engine::Time::Reset();
  engine::World world;
  engine::ParticleSystem& system = Fountain(world);
  for (auto _ : state) {
    system.Simulate(kFrame);
    benchmark::DoNotOptimize(system.particleCount());
  }
  state.counters["live"] = system.particleCount();
  // The count after the loop stands for all iterations, which works because the fountain is
  // already at its steady size.
  state.SetItemsProcessed(state.iterations() * system.particleCount());
}
BENCHMARK(BM_ParticlesSimulate);

void BM_ParticlesDraw(benchmark::State& state) {
  engine::Time::Reset();
  // The renderer draws into this memory surface, so no window is needed. The surface must outlive
  // the renderer and is therefore freed last.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  engine::GpuTexture::RendererCreated(renderer);
  {
    // The world lives in its own block so that its objects are destroyed while the renderer still
    // exists.
    engine::World world;
    engine::GameObject& cam = world.CreateObject("camera");
    cam.transform().setLocalPosition({0, 0, -10});
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    engine::ParticleSystem& system = Fountain(world);
    const engine::RenderContext context{renderer, &camera, {540, 960}};
    // Nothing is simulated between draws, so each iteration draws the same particles.
    for (auto _ : state) system.Draw(context);
    state.counters["live"] = system.particleCount();
    state.SetItemsProcessed(state.iterations() * system.particleCount());
  }
  SDL_DestroyRenderer(renderer);
  engine::GpuTexture::RendererDestroyed();
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_ParticlesDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
