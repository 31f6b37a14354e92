/*
 * Adds one clip's values at one moment to a pose, scaled by a weight. Each bound track's curve is
 * evaluated, then stored as a stepping or a blending value according to its property.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/anim/Pose.h"

namespace engine {

void AnimationClip::Sample(float time, const std::vector<int>& channelOfTrack, float weight, Pose& pose) const {
  if (weight <= 0) return;
  for (size_t i = 0; i < tracks.size() && i < channelOfTrack.size(); ++i) {
    const int channel = channelOfTrack[i];
    if (channel < 0) continue;
    const ClipTrack& track = tracks[i];
    const float value = track.curve.Evaluate(time);
    if (track.target.property == AnimatedProperty::Sprite) {
      // The curve value is an index held as a float, so it is rounded: 1.0 picks the second
      // sprite. An index outside the list passes no sprite.
      const long index = std::lround(value);
      const std::shared_ptr<Sprite>* sprite = index >= 0 && static_cast<size_t>(index) < track.sprites.size()
                                                  ? &track.sprites[static_cast<size_t>(index)]
                                                  : nullptr;
      pose.AddDiscrete(channel, value, sprite, weight);
    } else if (IsDiscrete(track.target.property)) {
      pose.AddDiscrete(channel, value, nullptr, weight);
    } else {
      pose.Add(channel, value, weight);
    }
  }
}

}  // namespace engine
