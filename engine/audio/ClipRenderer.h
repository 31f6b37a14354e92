#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

struct StereoGain {
  float left = 0;
  float right = 0;
};

// Gains for a clip with `channels` channels at `volume`, panned by `pan` in [-1, 1]. Mono clips use the
// equal-power law: left = cos(a), right = sin(a) with a = (pan + 1) * pi / 4, so left^2 + right^2 is the
// same at every pan. Stereo clips keep both channels at full level in the centre and fade the far channel
// with the same curve as the pan moves to one side.
StereoGain PanGain(float pan, float volume, int channels);

// Read head of a clip: position in clip frames, advanced by `step` clip frames per output frame.
struct ClipCursor {
  double position = 0;
  double step = 1;
  bool loop = false;
};

// Adds `frames` output frames of the clip (linear interpolation between clip frames) to the interleaved
// stereo buffer `out`, moving the gain linearly from `from` to `to` over the first rampFrames frames.
// A looping clip wraps; a non-looping one stops at its end and the call returns true.
bool RenderClip(const AudioClip& clip, ClipCursor& cursor, StereoGain from, StereoGain to, int rampFrames, float* out,
                int frames);

}  // namespace engine
