#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/fx/TweenNode.h"

namespace engine {

class Transform;

// Shakes a transform's local rotation about its rotation at the start: `vibrato` swings per second,
// each swing the other way, up to `strength` degrees per axis. randomness (0 .. 180) is how much a
// swing's size may fall short of full strength; fadeOut makes the swings die down. The shake ends
// exactly on the start rotation. The swings are drawn when the tween is made.
class ShakeTweener final : public TweenNode {
 public:
  ShakeTweener(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
               RandomSource& random);

  float CycleDuration() const override { return duration_; }
  // Offsets from the start rotation, start and end (zero) included.
  const std::vector<Vec3>& swings() const { return swings_; }

 private:
  void Startup() override;
  void ApplyCycle(double cycleTime, bool callbacks) override;

  Transform& transform_;
  float duration_;
  std::vector<Vec3> swings_;
  Vec3 from_;
};

}  // namespace engine
