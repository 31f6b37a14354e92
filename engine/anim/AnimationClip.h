#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/MethodTable.h"

namespace engine {

class Pose;
class Sprite;

// One animated value of a clip. Sprite tracks keep their sprites in `sprites`; their curve holds
// step keys whose values are indices into it. Active and enabled tracks hold 0 or 1 in step keys.
struct ClipTrack {
  BindingKey target;
  AnimationCurve curve;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

// A call by name at a time of a clip, sent to every component of the animator's object that has it.
struct AnimationEvent {
  float time = 0;
  std::string function;
  MethodArg argument;
};

// Keyframe tracks and events over a length in seconds.
struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<AnimationEvent> events;  // by time

  // Clips shorter than this (a single pose) still take this long to play through.
  static constexpr float kMinimumLength = 1.0f / 60.0f;
  float playLength() const { return length > kMinimumLength ? length : kMinimumLength; }

  // Adds the values at `time` (seconds into the clip, already wrapped) to a pose with a weight.
  // channelOfTrack maps each track to a pose channel (-1: not bound).
  void Sample(float time, const std::vector<int>& channelOfTrack, float weight, Pose& pose) const;
};

}  // namespace engine
