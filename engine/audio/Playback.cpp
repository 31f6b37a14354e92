/*
 * Transport rules as pure functions: each returns the new state and leaves its object unchanged,
 * so the caller has to store the result.
 */
#include "engine/audio/Playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

Playback Playback::Played(bool hasClip) const {
  if (!hasClip) return *this;
  if (state == PlayState::Playing) return {PlayState::Playing, 0};
  return {PlayState::Playing, position};
}

Playback Playback::Paused() const {
  return state == PlayState::Playing ? Playback{PlayState::Paused, position} : *this;
}

Playback Playback::UnPaused() const {
  return state == PlayState::Paused ? Playback{PlayState::Playing, position} : *this;
}

Playback Playback::SoughtTo(double frame, std::int64_t clipFrames) const {
  const double end = static_cast<double>(std::max<std::int64_t>(clipFrames, 0));
  // With 100 frames, 250 becomes 100 and -5 becomes 0. NaN would pass through std::clamp, so it is
  // caught first.
  return {state, std::isfinite(frame) ? std::clamp(frame, 0.0, end) : 0.0};
}

}  // namespace engine
