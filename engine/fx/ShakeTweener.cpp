/*
 * Turns a list of random offsets, drawn once in the constructor, into a rotation shake. Startup
 * records the rotation to shake about, and ApplyCycle interpolates between neighbouring offsets
 * and adds the result to it. The list begins and ends with zero, so the motion leaves and rejoins
 * that rotation smoothly.
 */
#include "engine/fx/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ShakeTweener::ShakeTweener(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                           bool fadeOut, RandomSource& random)
    : transform_(transform), duration_(duration) {
  SetTarget(transform.gameObject(), nullptr);
  ease = Ease::Linear;
  // At least two segments, so there is always one swing between the zero ends. Vibrato 10 over 0.5
  // s gives 5 segments and 4 swings, which fade by 0.8, 0.6, 0.4 and 0.2.
  const int segments = std::max(2, static_cast<int>(std::max(0, vibrato) * std::max(0.0f, duration)));
  // A randomness of 90 gives 0.5, so swings keep between half and all of their strength.
  const float shortfall = Clamp(randomness, 0, 180) / 180.0f;
  float side = random.NextInt(0, 2) == 0 ? 1.0f : -1.0f;
  swings_.reserve(static_cast<size_t>(segments) + 1);
  swings_.push_back({});
  for (int i = 1; i < segments; ++i) {
    const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    auto axis = [&](float s) { return s * side * fade * (1 - random.NextFloat(0, shortfall)); };
    const float x = axis(strength.x);
    const float y = axis(strength.y);
    const float z = axis(strength.z);
    swings_.push_back({x, y, z});
    side = -side;
  }
  swings_.push_back({});
}

void ShakeTweener::Startup() { from_ = transform_.localEulerAngles(); }

void ShakeTweener::ApplyCycle(double cycleTime, bool) {
  const float progress = duration_ > 0 ? Evaluate(ease, static_cast<float>(cycleTime / duration_)) : 1.0f;
  const int segments = static_cast<int>(swings_.size()) - 1;
  if (progress <= 0 || progress >= 1) {
    transform_.setLocalEulerAngles(from_);
    return;
  }
  const float along = progress * static_cast<float>(segments);
  // Rounding could bring the index up to the last offset, which has no successor to blend with.
  const int i = std::min(segments - 1, static_cast<int>(along));
  const Vec3 offset = LerpVec3(swings_[static_cast<size_t>(i)], swings_[static_cast<size_t>(i) + 1], along - i);
  transform_.setLocalEulerAngles(from_ + offset);
}

}  // namespace engine
