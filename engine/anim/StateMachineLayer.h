#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Pose.h"

namespace engine {

// The running state of one layer of a controller: the current state and its time, and during a
// cross-fade the state faded in (the one faded out keeps playing, or is a still pose when the
// cross-fade interrupted another).
class StateMachineLayer {
 public:
  StateMachineLayer(std::shared_ptr<const AnimatorController> controller, int layer);

  // The default state from its start, no cross-fade.
  void Reset();
  // Moves time on by deltaTime (seconds, the animator's speed applied): states advance, a running
  // cross-fade progresses or ends; with none running, the first transition that is ready starts
  // (any-state transitions first, then the current state's, each list in order) and consumes its
  // triggers. Events crossed by the states are appended to `events`.
  void Advance(float deltaTime, AnimatorParameters& parameters, std::vector<AnimationEvent>& events);
  // The layer's pose for the parameters (finished, kept until the next call).
  const Pose& Evaluate(const AnimatorParameters& parameters);

  // Switches to a state at once, ending any cross-fade. A NaN or -infinite time keeps the state
  // going when it already plays (or is being faded in), else starts it from 0.
  void Play(int state, float normalizedTime);
  // Fades from what plays now to a state started at normalizedOffset, over `seconds`. A cross-fade
  // that interrupts another fades out the pose reached so far.
  void CrossFade(int state, double seconds, float normalizedOffset);
  // Seconds of one pass of the current state (for durations given as a fraction of it).
  float CurrentLength(const AnimatorParameters& parameters);

  bool inTransition() const { return transitioning_; }
  AnimatorStateInfo CurrentInfo(const AnimatorParameters& parameters);
  AnimatorStateInfo NextInfo(const AnimatorParameters& parameters);
  const LayerDef& def() const { return controller_->layers[static_cast<size_t>(layer_)]; }
  float weight() const { return weight_; }
  void setWeight(float weight) { weight_ = weight < 0 ? 0 : (weight > 1 ? 1 : weight); }

 private:
  struct Playback {
    int state = -1;
    double normalizedTime = 0;
    double previousTime = 0;  // before the last advance
    bool entered = false;     // started, events at its start time still to fire
  };

  static Playback Enter(int state, double normalizedTime);
  const StateDef& State(int state) const { return def().states[static_cast<size_t>(state)]; }
  // Fills weights_ with the clips of a state.
  void Weigh(int state, const AnimatorParameters& parameters);
  float Speed(int state, const AnimatorParameters& parameters) const;
  void AdvancePlayback(Playback& p, float deltaTime, const AnimatorParameters& parameters,
                       std::vector<AnimationEvent>& events);
  void Sample(const Playback& p, float weight, const AnimatorParameters& parameters);
  void StartFirstReadyTransition(AnimatorParameters& parameters);
  bool Ready(const TransitionDef& t, const AnimatorParameters& parameters, bool loops) const;
  AnimatorStateInfo Info(const Playback& p, const AnimatorParameters& parameters);

  std::shared_ptr<const AnimatorController> controller_;
  int layer_;
  float weight_;
  Playback current_;
  Playback next_;
  bool transitioning_ = false;
  bool frozenSource_ = false;
  double elapsed_ = 0;
  double duration_ = 0;
  Pose pose_;
  Pose frozen_;
  std::vector<WeightedClip> weights_;
};

}  // namespace engine
