#pragma once

namespace engine {

// Easing curves: progress in [0, 1] to eased progress (0 at 0, 1 at 1; the Back curves overshoot).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
