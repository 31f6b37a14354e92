/*
 * Runs one layer of an animator: Advance moves playback times, collects events and starts
 * transitions, and Evaluate then samples the result into pose_. During a fade, current_ is the
 * source and next_ the target; once the fade has run its duration, next_ becomes current_. Times
 * are kept normalized, counted in passes of the motion and not wrapped. Weigh fills the shared
 * weights_, so its result holds only until the next call that weighs another state.
 */
#include "engine/anim/StateMachineLayer.h"

#include <cmath>
#include <limits>

#include "engine/anim/ClipTiming.h"

namespace engine {
namespace {

bool ConditionHolds(const ConditionDef& c, const AnimatorParameters& values, const AnimatorController& controller) {
  const ParameterType type = controller.parameters[static_cast<size_t>(c.parameter)].type;
  const float number =
      type == ParameterType::Int ? static_cast<float>(values.GetInt(c.parameter)) : values.GetFloat(c.parameter);
  switch (c.mode) {
    case ConditionMode::If:
      return values.GetBool(c.parameter);
    case ConditionMode::IfNot:
      return !values.GetBool(c.parameter);
    case ConditionMode::Greater:
      return number > c.threshold;
    case ConditionMode::Less:
      return number < c.threshold;
    case ConditionMode::Equals:
      // The threshold is rounded to the nearest integer, so 2.6 compares as 3.
      return values.GetInt(c.parameter) == static_cast<int>(std::lround(c.threshold));
    case ConditionMode::NotEqual:
      return values.GetInt(c.parameter) != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

// With an exit time e, a transition is open from normalized time e on; on a looping state with e
// below 1 it opens in every pass from n + e to the pass's end, and a frame that jumps over such a
// window still counts.
bool ExitTimeReached(const TransitionDef& t, double previous, double current, bool loops) {
  if (!t.hasExitTime) return true;
  const double e = t.exitTime;
  // The second test catches skipped windows. With e 0.75, previous 1.7 and current 2.1, the
  // fraction 0.1 is too low, but floor(1.35) exceeds floor(0.95), so the transition is open.
  if (loops && e < 1) return current - std::floor(current) >= e || std::floor(current - e) > std::floor(previous - e);
  return current >= e;
}

}  // namespace

StateMachineLayer::StateMachineLayer(std::shared_ptr<const AnimatorController> controller, int layer)
    : controller_(std::move(controller)), layer_(layer), weight_(def().weight) {
  Reset();
}

// Both times start equal, so nothing counts as crossed before the first advance; the entered flag
// tells the event collection that playback has just begun here.
StateMachineLayer::Playback StateMachineLayer::Enter(int state, double normalizedTime) {
  return Playback{state, normalizedTime, normalizedTime, true};
}

void StateMachineLayer::Reset() {
  const LayerDef& d = def();
  current_ = d.states.empty() ? Playback{} : Enter(d.defaultState, 0);
  next_ = {};
  transitioning_ = false;
  frozenSource_ = false;
  pose_.Reset(controller_->bindings.channelCount());
}

void StateMachineLayer::Weigh(int state, const AnimatorParameters& parameters) {
  const Motion& motion = State(state).motion;
  const float blend = motion.parameter >= 0 ? parameters.GetFloat(motion.parameter) : 0;
  WeighMotion(motion, blend, weights_);
}

float StateMachineLayer::Speed(int state, const AnimatorParameters& parameters) const {
  const StateDef& s = State(state);
  return s.speed * (s.speedParameter >= 0 ? parameters.GetFloat(s.speedParameter) : 1.0f);
}

float StateMachineLayer::CurrentLength(const AnimatorParameters& parameters) {
  if (current_.state < 0) return AnimationClip::kMinimumLength;
  Weigh(current_.state, parameters);
  return MotionLength(weights_, controller_->clips);
}

void StateMachineLayer::AdvancePlayback(Playback& p, float deltaTime, const AnimatorParameters& parameters,
                                        std::vector<AnimationEvent>& events) {
  if (p.state < 0) return;
  Weigh(p.state, parameters);
  const float length = MotionLength(weights_, controller_->clips);
  // With deltaTime 0.1, speed 2 and length 0.5 the step is 0.4 of a pass. Keeping time in passes
  // holds the relative position when a blend parameter changes the length.
  double step = static_cast<double>(deltaTime) * Speed(p.state, parameters) / length;
  // A non-finite step would spoil the playback time for good, so the state stands still for this
  // frame.
  if (!std::isfinite(step)) step = 0;
  p.previousTime = p.normalizedTime;
  p.normalizedTime += step;
  for (const WeightedClip& w : weights_) {
    const AnimationClip& clip = *controller_->clips[static_cast<size_t>(w.clip)];
    const double clipLength = clip.playLength();
    // Events come from each clip that has weight, however small. The unwrapped times are scaled to
    // the clip's own length, which can differ from the blended length.
    CollectCrossedEvents(clip, p.previousTime * clipLength, p.normalizedTime * clipLength, p.entered, WrapMode::Default,
                         events);
  }
  p.entered = false;
}

void StateMachineLayer::Advance(float deltaTime, AnimatorParameters& parameters, std::vector<AnimationEvent>& events) {
  if (current_.state < 0) return;
  if (transitioning_) {
    if (!frozenSource_) AdvancePlayback(current_, deltaTime, parameters, events);
    AdvancePlayback(next_, deltaTime, parameters, events);
    // The fade moves forward even when deltaTime is negative.
    elapsed_ += std::fabs(deltaTime);
    if (elapsed_ >= duration_) {
      current_ = next_;
      next_ = {};
      transitioning_ = false;
      frozenSource_ = false;
    }
    // No transition is considered during a fade, nor in the frame that ends it; the next Advance
    // is the first to look.
    return;
  }
  AdvancePlayback(current_, deltaTime, parameters, events);
  // Must follow the playback step, because exit times are tested against the stretch just played.
  StartFirstReadyTransition(parameters);
}

bool StateMachineLayer::Ready(const TransitionDef& t, const AnimatorParameters& parameters, bool loops) const {
  if (!ExitTimeReached(t, current_.previousTime, current_.normalizedTime, loops)) return false;
  for (const ConditionDef& c : t.conditions)
    if (!ConditionHolds(c, parameters, *controller_)) return false;
  return true;
}

void StateMachineLayer::StartFirstReadyTransition(AnimatorParameters& parameters) {
  const LayerDef& d = def();
  const bool loops = MotionLoops(State(current_.state).motion, controller_->clips);
  const TransitionDef* chosen = nullptr;
  // Any-state transitions are tried before the state's own, and in each list the first ready one
  // wins.
  for (int index : d.anyStateTransitions) {
    const TransitionDef& t = d.transitions[static_cast<size_t>(index)];
    if (t.to == current_.state && !t.canTransitionToSelf) continue;
    if (Ready(t, parameters, loops)) {
      chosen = &t;
      break;
    }
  }
  if (!chosen) {
    for (int index : State(current_.state).transitions) {
      const TransitionDef& t = d.transitions[static_cast<size_t>(index)];
      if (Ready(t, parameters, loops)) {
        chosen = &t;
        break;
      }
    }
  }
  if (!chosen) return;
  // Only the chosen transition uses up its triggers; those tested by others stay set for later
  // frames.
  for (const ConditionDef& c : chosen->conditions)
    if (controller_->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
      parameters.SetBool(c.parameter, false);
  // A relative duration is a share of the source state's length: 0.25 of a 2 second state is 0.5
  // seconds. It has to be worked out before CrossFade can replace current_.
  const double seconds = chosen->fixedDuration ? chosen->duration : chosen->duration * CurrentLength(parameters);
  CrossFade(chosen->to, seconds, chosen->offset);
}

void StateMachineLayer::Play(int state, float normalizedTime) {
  // NaN or minus infinity means no particular time: a state already playing carries on, a fade
  // target is taken over at its present time, and another state starts at 0.
  if (std::isnan(normalizedTime) || normalizedTime == -std::numeric_limits<float>::infinity()) {
    if (!transitioning_ && current_.state == state) return;
    if (transitioning_ && next_.state == state) {
      current_ = next_;
      transitioning_ = false;
      frozenSource_ = false;
      return;
    }
    normalizedTime = 0;
  }
  current_ = Enter(state, normalizedTime);
  next_ = {};
  transitioning_ = false;
  frozenSource_ = false;
}

void StateMachineLayer::CrossFade(int state, double seconds, float normalizedOffset) {
  // The negated test also sends a NaN duration to Play. Without a source state there is nothing to
  // fade from, so the switch is immediate.
  if (!(seconds > 0) || current_.state < 0) {
    Play(state, normalizedOffset);
    return;
  }
  if (transitioning_) {
    // Interrupting a fade would need three sources, so the pose from the last Evaluate is copied
    // and fades out as a still image. The copy is needed because Evaluate clears pose_. From here
    // current_ serves only for state information and is neither advanced nor sampled.
    frozen_ = pose_;
    frozenSource_ = true;
    current_ = next_;
  }
  next_ = Enter(state, normalizedOffset);
  transitioning_ = true;
  elapsed_ = 0;
  duration_ = seconds;
}

void StateMachineLayer::Sample(const Playback& p, float weight, const AnimatorParameters& parameters) {
  if (p.state < 0 || weight <= 0) return;
  Weigh(p.state, parameters);
  for (const WeightedClip& w : weights_) {
    const AnimationClip& clip = *controller_->clips[static_cast<size_t>(w.clip)];
    const float length = clip.playLength();
    const float time = WrapTime(p.normalizedTime * length, length, EffectiveWrapMode(WrapMode::Default, clip));
    // The state's share of the fade multiplies the clip's share of the blend: 0.5 times 0.25 adds
    // the clip at 0.125.
    clip.Sample(time, controller_->bindings.ChannelsOf(w.clip), weight * w.weight, pose_);
  }
}

// The returned reference is to pose_, which the next Evaluate or Reset overwrites.
const Pose& StateMachineLayer::Evaluate(const AnimatorParameters& parameters) {
  pose_.Reset(controller_->bindings.channelCount());
  if (!transitioning_) {
    Sample(current_, 1, parameters);
  } else {
    // With 0.1 of 0.4 seconds elapsed, the target gets 0.25 and the source 0.75. The cap keeps the
    // source weight from going negative.
    const float blend = static_cast<float>(duration_ > 0 ? std::fmin(1.0, elapsed_ / duration_) : 1.0);
    if (frozenSource_)
      pose_.AddPose(frozen_, 1 - blend);
    else
      Sample(current_, 1 - blend, parameters);
    Sample(next_, blend, parameters);
  }
  pose_.Finish();
  return pose_;
}

// Without a state the default info is returned. Length and speed follow the present parameters, so
// they can change while the state plays.
AnimatorStateInfo StateMachineLayer::Info(const Playback& p, const AnimatorParameters& parameters) {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const StateDef& s = State(p.state);
  Weigh(p.state, parameters);
  info.name = s.name;
  info.normalizedTime = static_cast<float>(p.normalizedTime);
  info.length = MotionLength(weights_, controller_->clips);
  info.loop = MotionLoops(s.motion, controller_->clips);
  info.speed = Speed(p.state, parameters);
  return info;
}

AnimatorStateInfo StateMachineLayer::CurrentInfo(const AnimatorParameters& parameters) {
  return Info(current_, parameters);
}

AnimatorStateInfo StateMachineLayer::NextInfo(const AnimatorParameters& parameters) {
  return transitioning_ ? Info(next_, parameters) : AnimatorStateInfo{};
}

}  // namespace engine
