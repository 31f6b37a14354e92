#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/audio/SoundSource.h"

// A group of interchangeable clips: every audio source of its own object. A play picks one at random,
// never the one played last, with a random pitch deviation, and is dropped when it comes within
// `soundLimit` seconds of real time after the previous play.
class SoundGroup : public engine::Component {
 public:
  // Minimum time in seconds between two plays, on unscaled (real) time.
  float soundLimit = 0;
  // Maximum random pitch deviation.
  float soundPitchVariation = 0;
  // The audio sources of the group's object, taken on creation.
  std::vector<SoundSource*> clips;
  // The clip played last; the first play of a group of several clips so never takes clip 0.
  int currentIdx = 0;
  // Unscaled time of the last play.
  double treeSoundTime = 0;

  void OnCreate() override;

  // Plays a random clip through SoundManager::PlayEffect (reached only with effects on).
  void PlayRandomSound(float pitchOffset, float panning);

  // A random index in [0, count) other than `current`; 0 for a group of one. -1 for an empty list.
  static int DrawIndex(int count, int current);
  // 1 + a deviation in [-variation, 0] or [0, variation] (a coin decides which) + the offset; exactly 1
  // when both are 0.
  static float DrawPitch(float pitchOffset, float variation);

  static void Register();
};
