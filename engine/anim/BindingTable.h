#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

// The channels a set of clips animate: every distinct binding gets one channel, every distinct path
// one slot (paths are looked up once per frame, whatever the number of channels on them).
class BindingTable {
 public:
  // Adds a clip's tracks; returns the clip's index for ChannelsOf.
  int AddClip(const AnimationClip& clip);
  // Pose channel of each track of a clip added earlier.
  const std::vector<int>& ChannelsOf(int clipIndex) const { return clipChannels_[static_cast<size_t>(clipIndex)]; }

  size_t channelCount() const { return channels_.size(); }
  const BindingKey& channel(size_t channel) const { return channels_[channel]; }
  int pathOf(size_t channel) const { return channelPath_[channel]; }
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  int ChannelFor(const BindingKey& key);

  std::vector<BindingKey> channels_;
  std::vector<int> channelPath_;
  std::vector<std::string> paths_;
  std::map<BindingKey, int> channelIndex_;
  std::map<std::string, int, std::less<>> pathIndex_;
  std::vector<std::vector<int>> clipChannels_;
};

}  // namespace engine
