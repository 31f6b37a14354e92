#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  ComputeTangents();
}

// Catmull-Rom slopes, made flat at the ends and where a key is a peak or a trough so that a smooth
// curve never overshoots its keys there.
void AnimationCurve::ComputeTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    Keyframe& k = keys_[i];
    k.tangent = 0;
    if (i == 0 || i + 1 == n) continue;
    const Keyframe& prev = keys_[i - 1];
    const Keyframe& next = keys_[i + 1];
    const bool peak =
        (k.value >= prev.value && k.value >= next.value) || (k.value <= prev.value && k.value <= next.value);
    const float span = next.time - prev.time;
    if (peak || span <= 0) continue;
    k.tangent = (next.value - prev.value) / span;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; the segment is [next - 1, next].
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  switch (a.interpolation) {
    case Interpolation::Constant:
      return a.value;
    case Interpolation::Linear:
      return a.value + (b.value - a.value) * s;
    case Interpolation::Smooth: {
      const float s2 = s * s;
      const float s3 = s2 * s;
      const float h00 = 2 * s3 - 3 * s2 + 1;
      const float h10 = s3 - 2 * s2 + s;
      const float h01 = -2 * s3 + 3 * s2;
      const float h11 = s3 - s2;
      return h00 * a.value + h10 * span * a.tangent + h01 * b.value + h11 * span * b.tangent;
    }
  }
  return a.value;
}

}  // namespace engine
