// Animators advancing a frame: a crowd of rigs with child paths, some of them cross-fading.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Position blends two looping bends between -100 and 100, and the hit trigger cuts from any state
// to hurt with a 0.1 s fade. Hurt plays its 0.5 s to the end and then fades back to bend, so the
// rig keeps returning to the blend tree. The tracks reach the root, Body and Body/Arm.
constexpr const char* kRig = R"({
  "parameters": [{"name": "position", "type": "float"}, {"name": "hit", "type": "trigger"}],
  "states": [
    {"name": "bend", "blendTree": {"parameter": "position", "motions": [
      {"threshold": -100, "clip": {"loop": true, "length": 1, "tracks": [
        {"property": "localEulerAngles.z", "keys": [[0, -30], [1, -25]]},
        {"path": "Body/Arm", "property": "localPosition", "interpolation": "smooth", "keys": [[0, [0, 0]], [0.5, [0.1, 0.2]], [1, [0, 0]]]}]}},
      {"threshold": 100, "clip": {"loop": true, "length": 1, "tracks": [
        {"property": "localEulerAngles.z", "keys": [[0, 30], [1, 25]]},
        {"path": "Body", "property": "color.a", "keys": [[0, 1], [0.5, 0.5], [1, 1]]}]}}]}},
    {"name": "hurt", "clip": {"length": 0.5, "tracks": [
        {"path": "Body", "property": "color", "keys": [[0, [1, 0, 0, 1]], [0.5, [1, 1, 1, 1]]]}],
        "events": [{"time": 0.25, "function": "Nobody"}]}}],
  "transitions": [
    {"from": "*", "to": "hurt", "conditions": [{"parameter": "hit"}], "duration": 0.1, "fixedDuration": true},
    {"from": "hurt", "to": "bend", "exitTime": 1, "duration": 0.2}]})";

void AnimatorsAdvance(benchmark::State& state) {
  // Nothing on these objects answers the clip's "Nobody" event, so warnings are muted to keep
  // logging out of the timing.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::Time::Reset();
  engine::AnimationLibrary::AddController("rig", kRig);
  engine::World world;
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& root = world.CreateObject("Rig" + std::to_string(i));
    // The child names must match the track paths in kRig, and Body needs a sprite renderer for the
    // color tracks to have a target.
    engine::GameObject& body = world.CreateObject("Body", &root);
    body.AddComponent<engine::SpriteRenderer>();
    world.CreateObject("Arm", &body);
    engine::Animator& a = root.AddComponent<engine::Animator>();
    a.setController("rig");
    animators.push_back(&a);
  }
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < animators.size(); ++i) {
      // Runs from -100 to 99 and differs between neighbouring rigs: frame 10 and rig 3 give 70 +
      // 39 = 109, less 100 is 9.
      animators[i]->SetFloat("position", static_cast<float>((frame * 7 + static_cast<int>(i) * 13) % 200 - 100));
      // Each rig is hit every 45 frames, or 1.5 s at this step, which leaves time for hurt and its
      // fades. The index staggers the hits: rig 0 at frames 0 and 45, rig 1 at 44 and 89.
      if ((frame + static_cast<int>(i)) % 45 == 0) animators[i]->SetTrigger("hit");
    }
    world.Step(1.0f / 30.0f);
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The library and the log level are shared by the whole process, so both are reset for the
  // benchmarks that follow.
  engine::AnimationLibrary::Clear();
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(AnimatorsAdvance)->Arg(50)->Arg(500);

}  // namespace
