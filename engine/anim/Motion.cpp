/*
 * Turns a motion and its blend value into clip weights, and those weights into a length, indexing
 * the clip list unchecked, so clip indices must belong to that list.
 */
#include "engine/anim/Motion.h"

namespace engine {

void WeighMotion(const Motion& motion, float blendValue, std::vector<WeightedClip>& out) {
  out.clear();
  if (!motion.isBlendTree()) {
    if (motion.clip >= 0) out.push_back({motion.clip, 1});
    return;
  }
  const std::vector<BlendPoint>& p = motion.points;
  if (!(blendValue > p.front().threshold)) {  // also a NaN value
    out.push_back({p.front().clip, 1});
    return;
  }
  if (blendValue >= p.back().threshold) {
    out.push_back({p.back().clip, 1});
    return;
  }
  // The two end checks leave blendValue inside the range, so upper stays valid. Thresholds 0, 2, 6
  // with value 3 give upper 2 and t 0.25: weights 0.75 and 0.25.
  size_t upper = 1;
  while (upper < p.size() && p[upper].threshold <= blendValue) ++upper;
  const BlendPoint& a = p[upper - 1];
  const BlendPoint& b = p[upper];
  const float span = b.threshold - a.threshold;
  const float t = span > 0 ? (blendValue - a.threshold) / span : 1;
  if (t < 1) out.push_back({a.clip, 1 - t});
  if (t > 0) out.push_back({b.clip, t});
}

float MotionLength(const std::vector<WeightedClip>& weights,
                   const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
  float length = 0;
  for (const WeightedClip& w : weights) length += w.weight * clips[static_cast<size_t>(w.clip)]->playLength();
  // Motions without a clip have no weights and sum to 0; the floor keeps callers from dividing by
  // zero.
  return length > AnimationClip::kMinimumLength ? length : AnimationClip::kMinimumLength;
}

bool MotionLoops(const Motion& motion, const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
  if (!motion.isBlendTree()) return motion.clip >= 0 && clips[static_cast<size_t>(motion.clip)]->loop;
  for (const BlendPoint& p : motion.points)
    if (!clips[static_cast<size_t>(p.clip)]->loop) return false;
  return true;
}

}  // namespace engine
