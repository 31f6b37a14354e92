#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

// Which clock an animation follows.
enum class AnimatorUpdateMode {
  Normal,        // scaled game time: stands still while the time scale is 0
  UnscaledTime,  // real time: runs during a pause (screen transitions, pop-ups)
};

// Base of the components the animation system advances once a frame (after routines and delayed
// calls). A disabled component, or one on an inactive object, does not advance and keeps its state.
class AnimatedComponent : public Component {
 public:
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void OnCreate() final;
  void OnDestroyed() final;
  // The system's call: advances by the frame's scaled or unscaled time when active and enabled.
  void Tick(float scaledDelta);

 protected:
  virtual void Advance(float deltaTime) = 0;
  // Calls each event's method on the components of this object, in order, and empties the list. An
  // event no component answers is logged once per method name.
  void SendEvents(std::vector<AnimationEvent>& events);
  // Logs a warning once per key over this component's life.
  void WarnOnce(std::string_view key, const std::string& message);
  // "Animator on Panda/Body", for log lines.
  std::string Describe() const;

 private:
  AnimationSystem* system_ = nullptr;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
