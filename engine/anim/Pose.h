#pragma once

#include <memory>
#include <vector>

namespace engine {

class Sprite;

// One channel of a pose. Continuous channels sum value x weight until Finish divides by the total;
// discrete channels (sprite, active, enabled) keep the value of their heaviest contribution.
struct PoseChannel {
  float value = 0;
  float weight = 0;  // after Finish: how much of the channel the pose covers (0..1)
  float heaviest = 0;
  bool discrete = false;
  const std::shared_ptr<Sprite>* sprite = nullptr;
};

// Blended values of the channels of a binding table for one frame.
class Pose {
 public:
  void Reset(size_t channelCount);
  void Add(int channel, float value, float weight);
  void AddDiscrete(int channel, float value, const std::shared_ptr<Sprite>* sprite, float weight);
  // Adds a finished pose (a frozen cross-fade source) with a weight.
  void AddPose(const Pose& other, float weight);
  // Turns the sums into values; each channel touched gets weight 1.
  void Finish();
  // Lays a finished layer's pose over this finished pose with the layer's weight. Continuous channels
  // mix by the weight (channels only the layer covers keep it as a partial weight: the writer mixes
  // them with the object's current value); discrete channels switch when the weight is at least 0.5.
  void Overlay(const Pose& layer, float layerWeight);

  size_t size() const { return channels_.size(); }
  const PoseChannel& operator[](size_t channel) const { return channels_[channel]; }

 private:
  std::vector<PoseChannel> channels_;
};

}  // namespace engine
