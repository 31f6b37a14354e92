#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// What a clip does past its end.
enum class WrapMode {
  Default,       // the clip's own loop flag: Loop or Once
  Once,          // plays to the end and stops there
  Loop,          // starts again from the beginning
  PingPong,      // plays forwards, then backwards, then forwards ...
  ClampForever,  // plays to the end and holds the last pose, still playing
};

// Resolves Default by the clip's loop flag.
WrapMode EffectiveWrapMode(WrapMode mode, const AnimationClip& clip);

// Time in the clip for a time counted from its start (running past the length, or below 0).
float WrapTime(double time, float length, WrapMode mode);

// Appends the events crossed moving from `from` to `to` (seconds from the clip's start, unwrapped),
// in the order they are crossed: a loop crossed three times gives its events three times. An event
// exactly at `from` counts only when includeFrom is set (the first update of a clip).
void CollectCrossedEvents(const AnimationClip& clip, double from, double to, bool includeFrom, WrapMode mode,
                          std::vector<AnimationEvent>& out);

}  // namespace engine
