#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A factor over a particle's life: keys at normalised ages in [0, 1], blended linearly between
// them; before the first key the first value, after the last the last. Without keys the factor is
// 1 (white for colours). It multiplies the particle's start value.
template <class T>
struct LifetimeTrack {
  struct Key {
    float time = 0;
    T value = One();
  };
  std::vector<Key> keys;

  static T One() {
    if constexpr (std::is_same_v<T, Color>)
      return Color::White();
    else
      return T{1};
  }
  static T Blend(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>)
      return LerpColor(a, b, t);
    else
      return Lerp(a, b, t);
  }

  bool empty() const { return keys.empty(); }

  // Evaluate expects keys in time order; Sort puts them there (stable for equal times).
  void Sort() {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  }

  T Evaluate(float age) const {
    if (keys.empty()) return One();
    if (age <= keys.front().time) return keys.front().value;
    if (age >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), age, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    const float span = b.time - a.time;
    return span > 0 ? Blend(a.value, b.value, (age - a.time) / span) : b.value;
  }
};

using ParticleGradient = LifetimeTrack<Color>;  // colour over lifetime
using ParticleCurve = LifetimeTrack<float>;     // size over lifetime

}  // namespace engine
