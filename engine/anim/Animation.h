#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/BindingTable.h"
#include "engine/anim/ClipTiming.h"
#include "engine/anim/Pose.h"
#include "engine/anim/PoseWriter.h"

namespace engine {

// Plays one clip at a time by name, without a state machine (the simple clip player). Clips are
// assets/animations/<name>.clip.json.
class Animation : public AnimatedComponent {
 public:
  std::vector<std::string> clips;
  // Played by Play() and automatically; the first of `clips` when empty.
  std::string clip;
  // Plays the default clip whenever the component comes on.
  bool playAutomatically = true;
  // Default follows each clip's loop flag. Once stops at the end, keeping the last pose.
  WrapMode wrapMode = WrapMode::Default;

  // Plays the default clip; false when there is none.
  bool Play();
  // Plays a clip from its start, stopping the others; a clip that already plays goes on where it
  // is. False (logged) when the component has no such clip.
  bool Play(std::string_view name);
  // Stops and rewinds; the objects keep the pose they have.
  void Stop();
  bool IsPlaying(std::string_view name);
  bool isPlaying() const { return playing_ >= 0; }
  // Seconds since the playing clip started (running past its length when it loops); 0 when stopped.
  double time() const { return time_; }

  void OnEnabled() override;

 protected:
  void Advance(float deltaTime) override;

 private:
  // Loads the clips named when the list changed.
  void Load();
  int Find(std::string_view name);

  std::vector<std::string> names_;
  std::vector<std::shared_ptr<const AnimationClip>> loaded_;  // by names_; null when missing
  std::vector<int> tableIndex_;                               // by names_: the clip in bindings_
  BindingTable bindings_;
  int playing_ = -1;
  double time_ = 0;
  bool entered_ = false;
  Pose pose_;
  PoseWriter writer_;
  std::vector<AnimationEvent> pending_;
};

}  // namespace engine
