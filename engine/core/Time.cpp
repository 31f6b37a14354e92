/*
 * Advances the shared frame clocks; the delta is scaled before being added, so a scale of 0
 * freezes scaled time.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State Time::state_;

void Time::BeginFrame(float unscaledDelta) {
  state_.unscaledDelta = unscaledDelta;
  state_.delta = unscaledDelta * state_.timeScale;
  state_.unscaledTime += unscaledDelta;
  state_.time += state_.delta;
  ++state_.frame;
}

void Time::Reset() { state_ = State{}; }

}  // namespace engine
