#pragma once

#include <cstdint>

namespace engine {

enum class PlayState : std::uint8_t { Stopped, Playing, Paused };

// Transport state of a source's main clip; position in clip frames. The main thread predicts it with
// these rules and the mix thread applies the same rules, so both agree on every command's result.
struct Playback {
  PlayState state = PlayState::Stopped;
  double position = 0;

  // Playing: restarts at 0. Paused: plays on from the pause. Stopped: starts at the position (0 unless
  // it was set while stopped). Without a clip (or an empty one) nothing changes.
  Playback Played(bool hasClip) const;
  Playback Paused() const;    // only a playing clip pauses
  Playback UnPaused() const;  // only a paused clip plays on
  Playback Stopped() const { return {}; }
  // Position set to frame, kept within [0, clipFrames]; the state is unchanged.
  Playback SoughtTo(double frame, std::int64_t clipFrames) const;
};

}  // namespace engine
