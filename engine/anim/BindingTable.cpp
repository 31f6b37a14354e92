/*
 * Numbers bindings and paths in order of first appearance while clips are added, so tracks with
 * equal keys in different clips land on the same channel.
 */
#include "engine/anim/BindingTable.h"

namespace engine {

int BindingTable::AddClip(const AnimationClip& clip) {
  std::vector<int> channels;
  channels.reserve(clip.tracks.size());
  for (const ClipTrack& track : clip.tracks) channels.push_back(ChannelFor(track.target));
  clipChannels_.push_back(std::move(channels));
  return static_cast<int>(clipChannels_.size()) - 1;
}

int BindingTable::ChannelFor(const BindingKey& key) {
  if (auto it = channelIndex_.find(key); it != channelIndex_.end()) return it->second;
  auto path = pathIndex_.find(key.path);
  if (path == pathIndex_.end()) {
    path = pathIndex_.emplace(key.path, static_cast<int>(paths_.size())).first;
    paths_.push_back(key.path);
  }
  // channels_ and channelPath_ grow in step, so one channel number indexes both.
  const int channel = static_cast<int>(channels_.size());
  channels_.push_back(key);
  channelPath_.push_back(path->second);
  channelIndex_.emplace(key, channel);
  return channel;
}

}  // namespace engine
