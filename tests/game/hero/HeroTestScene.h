#pragma once

#include <deque>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/frame/TouchInput.h"
#include "game/hero/PandaBehaviour.h"
#include "game/hero/TreeController.h"

namespace hero_test {

// Integers from a queue (the range's minimum once it is empty); reals at their minimum.
class QueuedRandom final : public engine::RandomSource {
 public:
  explicit QueuedRandom(std::deque<int> values) : values_(std::move(values)) {}
  int NextInt(int minInclusive, int /*maxExclusive*/) override {
    ++draws;
    if (values_.empty()) return minInclusive;
    const int v = values_.front();
    values_.pop_front();
    return v;
  }
  float NextFloat(float minInclusive, float /*maxInclusive*/) override { return minInclusive; }
  int draws = 0;

 private:
  std::deque<int> values_;
};

// The game's hero rig (assets/templates/Hero.json) in a small world: the play camera, the touch
// dispatcher and the hero, on a 540 x 960 screen, its first frame done. Puts back the process-wide
// state the hero touches (run flags, edge flags, clocks, input, random source).
class HeroTestScene {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  HeroTestScene();
  ~HeroTestScene();
  HeroTestScene(const HeroTestScene&) = delete;
  HeroTestScene& operator=(const HeroTestScene&) = delete;

  // One frame of one physics step.
  void Frame();
  void Frames(int count);
  void RunSeconds(float seconds);
  // Installs a random source for the rest of the test.
  QueuedRandom& ScriptRandom(std::deque<int> values);

  engine::Touch MakeTouch(int finger, float x, float y, engine::TouchPhase phase) const;
  float Bend() const { return tree->treeAnim->GetFloat(TreeController::kPosition); }
  void SetBend(float bend) { tree->treeAnim->SetFloat(TreeController::kPosition, bend); }
  engine::AnimatorStateInfo PandaState() const { return panda->anim->GetCurrentStateInfo(0); }

  engine::World world;
  engine::GameObject* camera = nullptr;
  TouchInput* touchInput = nullptr;
  engine::GameObject* hero = nullptr;
  TreeController* tree = nullptr;
  PandaBehaviour* panda = nullptr;

 private:
  std::unique_ptr<engine::RandomSource> previousRandom_;
  bool randomReplaced_ = false;
};

}  // namespace hero_test
