#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace engine {

class GameObject;
class TweenNode;
class World;

// Plays a world's tweens: once a frame in the world's Animate phase, each top-level tween moves on by
// the frame's scaled time (or unscaled, SetUpdate(true)), except in the frame it was made in. A tween
// whose linked object or target is gone is killed without OnComplete. Get it with
// WorldService<TweenManager>::Of(world) (the DO... functions do).
class TweenManager {
 public:
  explicit TweenManager(World& world);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  void Add(std::shared_ptr<TweenNode> tween);
  void Update(float scaledDelta);
  // Kills the tweens that change this object (with complete: completing them first). Returns how many.
  int KillTweensOf(const GameObject& object, bool complete = false);
  // Top-level tweens not killed yet.
  int activeCount() const;

  // The generator behind shakes (not the game's Random, so shakes leave its draws alone).
  RandomSource& random() { return random_; }
  void Seed(std::uint64_t seed) { random_ = SeededRandom(seed); }

 private:
  std::vector<std::shared_ptr<TweenNode>> tweens_;
  SeededRandom random_{0x5eed};
};

}  // namespace engine
