#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/fx/TweenNode.h"

namespace engine {

// Tweens one value (float, Vec3 or Color) read and written through functions, from its value when
// the tween starts to an end value (or start + end when relative). At the end of a cycle the value
// is the end value exactly (also when a Destination took another way there, as rotations do).
template <class V>
class ValueTweener final : public TweenNode {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  // What a non-relative tween heads for from a start value (rotations: the short way round).
  using Destination = std::function<V(const V& start, const V& end)>;

  ValueTweener(Getter get, Setter set, V end, float duration, Destination destination = {})
      : get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        duration_(duration),
        destination_(std::move(destination)) {}

  // The object (and component) the getter and setter reach; they are never called once it is gone.
  void Target(GameObject& object, const Component* component = nullptr) { SetTarget(object, component); }
  float CycleDuration() const override { return duration_; }

 private:
  void Startup() override {
    from_ = get_();
    final_ = relative ? Add(from_, end_) : end_;
    to_ = !relative && destination_ ? destination_(from_, end_) : final_;
  }

  void ApplyCycle(double cycleTime, bool) override {
    const float progress = duration_ > 0 ? static_cast<float>(cycleTime / duration_) : 1.0f;
    const float eased = Evaluate(ease, progress);
    V value = eased == 0 ? from_ : (eased == 1 ? final_ : Blend(from_, to_, eased));
    if (snapping) value = Snap(value);
    set_(value);
  }

  static V Add(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, Color>)
      return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else
      return a + b;
  }
  static V Blend(const V& a, const V& b, float t) {
    if constexpr (std::is_same_v<V, Color>)
      return LerpColor(a, b, t);
    else if constexpr (std::is_same_v<V, Vec3>)
      return LerpVec3(a, b, t);
    else
      return Lerp(a, b, t);
  }
  static V Snap(const V& v) {
    if constexpr (std::is_same_v<V, Vec3>)
      return {std::round(v.x), std::round(v.y), std::round(v.z)};
    else if constexpr (std::is_same_v<V, float>)
      return std::round(v);
    else
      return v;
  }

  Getter get_;
  Setter set_;
  V end_;
  float duration_;
  Destination destination_;
  V from_{};
  V to_{};
  V final_{};
};

}  // namespace engine
