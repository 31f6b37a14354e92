/*
 * Keeps the named clips loaded and moves one of them forward each time the component advances.
 * Finding, asking by name and advancing go through Load first, which rebuilds everything when the
 * public name fields have changed. Each advance then moves the time, collects the events passed,
 * samples the clip into a pose, writes it to the objects and sends the events. playing_ indexes
 * names_, loaded_ and tableIndex_ alike, so the three must stay the same length and order.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationLibrary.h"

namespace engine {

void Animation::Load() {
  std::vector<std::string> names = clips;
  if (!clip.empty() && std::find(names.begin(), names.end(), clip) == names.end()) names.push_back(clip);
  // Any difference, even in order, stops playback below, because playing_ would point at another
  // clip.
  if (names == names_) return;
  names_ = std::move(names);
  loaded_.clear();
  tableIndex_.clear();
  bindings_ = BindingTable{};
  for (const std::string& name : names_) {
    std::shared_ptr<const AnimationClip> c = AnimationLibrary::Clip(name);
    tableIndex_.push_back(c ? bindings_.AddClip(*c) : -1);
    loaded_.push_back(std::move(c));
  }
  writer_.Reset(bindings_);
  playing_ = -1;
  time_ = 0;
}

int Animation::Find(std::string_view name) {
  Load();
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name && loaded_[i]) return static_cast<int>(i);
  return -1;
}

bool Animation::Play() {
  const std::string& name = !clip.empty() ? clip : (clips.empty() ? clip : clips.front());
  return !name.empty() && Play(name);
}

bool Animation::Play(std::string_view name) {
  const int index = Find(name);
  if (index < 0) {
    WarnOnce("clip " + std::string(name), Describe() + ": no clip \"" + std::string(name) + "\"");
    return false;
  }
  if (index == playing_) return true;
  playing_ = index;
  time_ = 0;
  entered_ = true;
  return true;
}

void Animation::Stop() {
  playing_ = -1;
  time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) {
  Load();
  return playing_ >= 0 && names_[static_cast<size_t>(playing_)] == name;
}

void Animation::OnEnabled() {
  if (playAutomatically) Play();
}

void Animation::Advance(float deltaTime) {
  Load();
  if (playing_ < 0) return;
  const size_t index = static_cast<size_t>(playing_);
  const AnimationClip& c = *loaded_[index];
  const WrapMode mode = EffectiveWrapMode(wrapMode, c);
  const double previous = time_;
  // A NaN or infinity added once would stay in time_ for good.
  if (std::isfinite(deltaTime)) time_ += deltaTime;
  CollectCrossedEvents(c, previous, time_, entered_, mode, pending_);
  entered_ = false;
  const float length = c.playLength();
  pose_.Reset(bindings_.channelCount());
  c.Sample(WrapTime(time_, length, mode), bindings_.ChannelsOf(tableIndex_[index]), 1, pose_);
  pose_.Finish();
  writer_.Write(pose_, bindings_, gameObject());
  // Stopping comes after the write, so the last pose lands, and before the events, so a Play made
  // by a handler is not undone.
  if (mode == WrapMode::Once && time_ >= length) Stop();
  SendEvents(pending_);
}

}  // namespace engine
