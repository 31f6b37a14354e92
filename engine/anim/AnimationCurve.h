#pragma once

#include <vector>

namespace engine {

// How a curve moves from one key to the next.
enum class Interpolation {
  Linear,    // straight line
  Constant,  // holds the key's value until the next key (steps)
  Smooth,    // cubic Hermite with automatic tangents (flat at the ends and at peaks)
};

struct Keyframe {
  float time = 0;
  float value = 0;
  // Interpolation of the segment that starts at this key.
  Interpolation interpolation = Interpolation::Linear;
  // Slope at the key (value per second); computed for smooth segments.
  float tangent = 0;
};

// A float over time through keys. Before the first key it holds the first value, after the last key
// the last value; two keys at one time make a jump.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorts the keys by time (stable) and computes the automatic tangents.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }
  float lastKeyTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  void ComputeTangents();

  std::vector<Keyframe> keys_;
};

}  // namespace engine
