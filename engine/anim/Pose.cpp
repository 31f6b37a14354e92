/*
 * Gathers weighted channel values into one pose and layers finished poses over each other. The
 * order is Reset, then additions, then Finish, and only then Overlay, which reads values as final
 * rather than as sums. Out-of-range channels and weights of zero or less are ignored.
 */
#include "engine/anim/Pose.h"

namespace engine {

void Pose::Reset(size_t channelCount) { channels_.assign(channelCount, PoseChannel{}); }

void Pose::Add(int channel, float value, float weight) {
  if (weight <= 0 || channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return;
  PoseChannel& c = channels_[static_cast<size_t>(channel)];
  c.value += value * weight;
  c.weight += weight;
}

void Pose::AddDiscrete(int channel, float value, const std::shared_ptr<Sprite>* sprite, float weight) {
  if (weight <= 0 || channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return;
  PoseChannel& c = channels_[static_cast<size_t>(channel)];
  c.discrete = true;
  c.weight += weight;
  // The strict comparison keeps the earlier contribution on a tie.
  if (weight > c.heaviest) {
    c.heaviest = weight;
    c.value = value;
    c.sprite = sprite;
  }
}

void Pose::AddPose(const Pose& other, float weight) {
  for (size_t i = 0; i < other.channels_.size() && i < channels_.size(); ++i) {
    const PoseChannel& c = other.channels_[i];
    if (c.weight <= 0) continue;
    const int channel = static_cast<int>(i);
    if (c.discrete)
      AddDiscrete(channel, c.value, c.sprite, weight * c.weight);
    else
      Add(channel, c.value, weight * c.weight);
  }
}

void Pose::Finish() {
  for (PoseChannel& c : channels_) {
    if (c.weight <= 0) continue;
    // Values 10 and 20, each at weight 0.25, sum to 7.5 and divide by 0.5 to give 15. Discrete
    // values were never summed, so they stay as they are.
    if (!c.discrete) c.value /= c.weight;
    c.weight = 1;
  }
}

void Pose::Overlay(const Pose& layer, float layerWeight) {
  if (layerWeight <= 0) return;
  for (size_t i = 0; i < layer.channels_.size() && i < channels_.size(); ++i) {
    const PoseChannel& top = layer.channels_[i];
    if (top.weight <= 0) continue;
    PoseChannel& c = channels_[i];
    const float w = layerWeight < 1 ? layerWeight : 1;
    if (top.discrete) {
      // Copies the sprite pointer too, so the sprite it points to must outlive this pose.
      if (w >= 0.5f) c = top;
    } else if (c.weight > 0) {
      c.value += (top.value - c.value) * w;
    } else {
      c = top;
      c.weight = w;
    }
  }
}

}  // namespace engine
