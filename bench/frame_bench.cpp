// The cost of the engine's frame: component work, and a headless frame of the game's scene with
// drawing off and on.
#include <benchmark/benchmark.h>

#include "app/GameComponents.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/SortingLayers.h"

namespace {

// Does one small rotation a frame, so the timing includes the world's cost of reaching each
// component.
class Spinner : public engine::Component {
 public:
  void OnFrame() override { transform().Rotate({0, 0, 1}); }
};

// Objects are created before the timed loop, so only stepping is measured. An item is one
// component updated for one frame.
void BM_FrameWithActiveComponents(benchmark::State& state) {
  engine::Time::Reset();
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& o = world.CreateObject("spinner");
    o.AddComponent<Spinner>();
  }
  for (auto _ : state) world.Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000);

// The argument switches drawEveryFrame, so the gap between the two results is the price of
// drawing. The assets folder has to be set before the sorting layers and the build list are read
// from it.
void BM_HeadlessGameSceneFrame(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  engine::Time::Reset();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  RegisterGameComponents();
  engine::SortingLayers::LoadFromAssets();
  engine::SceneManager::LoadBuildList();
  engine::World world;
  engine::HeadlessBackend::Options options;
  options.drawEveryFrame = draw;
  engine::HeadlessBackend backend(std::move(options));
  // Scene 1 is loaded directly because scene 0 is only the start-up placeholder that waits and
  // then loads another scene.
  if (!backend.Open() || !engine::SceneManager::LoadScene(world, 1)) {
    state.SkipWithError("cannot open the game scene");
    return;
  }
  long frame = 0;
  for (auto _ : state) {
    world.Step(backend.FrameDelta());
    // The increment comes first, so the first frame presented is number 1.
    backend.Present(world, ++frame);
  }
  state.SetLabel(draw ? "drawing on" : "drawing off");
}
BENCHMARK(BM_HeadlessGameSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
