#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip of a blend tree with the parameter value at which it plays alone.
struct BlendPoint {
  int clip = -1;
  float threshold = 0;
};

// What a state plays: one clip, or a 1-D blend tree of clips by a float parameter.
struct Motion {
  int clip = -1;                   // single clip (index into the controller's clips); -1: none
  int parameter = -1;              // blend tree: the float parameter
  std::vector<BlendPoint> points;  // blend tree: by rising threshold

  bool isBlendTree() const { return !points.empty(); }
};

struct WeightedClip {
  int clip = -1;
  float weight = 0;
};

// The clips of a motion with their weights (summing to 1) for a blend value; clips of weight 0 are left out.
void WeighMotion(const Motion& motion, float blendValue, std::vector<WeightedClip>& out);
// Seconds of one pass: the weighted mean of the clips' lengths.
float MotionLength(const std::vector<WeightedClip>& weights,
                   const std::vector<std::shared_ptr<const AnimationClip>>& clips);
// True when every clip of the motion loops.
bool MotionLoops(const Motion& motion, const std::vector<std::shared_ptr<const AnimationClip>>& clips);

}  // namespace engine
