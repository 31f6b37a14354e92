#pragma once

#include <cstdint>
#include <functional>

#include "engine/fx/Ease.h"
#include "engine/fx/ObjectLife.h"

namespace engine {

class Component;
class GameObject;

enum class LoopType {
  Restart,  // every cycle runs from the start again
  Yoyo,     // every other cycle runs backwards
};

// The timeline of one tween or sequence. A position runs from 0 to the full duration: the delay,
// then `loops` cycles of CycleDuration(). Moving to a position applies the values there; the
// first move past the delay reads the start values (Startup).
//
// A top-level node is advanced by the world's TweenManager; a node inside a sequence only by its
// sequence. Handles (Tween, Sequence) refer to nodes.
class TweenNode {
 public:
  TweenNode();
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;
  virtual ~TweenNode() = default;

  // Settings, read when the tween starts.
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;  // advance on real time (runs while the time scale is 0)
  bool relative = false;  // the end value is an offset from the start value
  bool snapping = false;  // values rounded to whole numbers
  std::function<void()> onComplete;
  // The tween stops quietly once this object is gone (SetLink).
  ObjectLife link;
  bool linked = false;

  virtual float CycleDuration() const = 0;
  // Delay and every cycle; a negative number when endless.
  double FullDuration() const;
  double position() const { return position_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  std::int64_t createdFrame() const { return createdFrame_; }

  // Moves to a position and applies the values there. With callbacks, sequence callbacks and nested
  // completions crossed on the way fire (not when jumping).
  void Goto(double position, bool callbacks);
  void Advance(double seconds) { Goto(position_ + seconds, true); }
  // Runs onComplete unless it already ran for this pass.
  void NotifyComplete();
  // Jumps to the end (an endless tween to the end of its current cycle) and completes.
  void Complete();
  // False once the linked object or the target is gone.
  bool Alive() const;
  // The object whose values it changes, while it exists.
  GameObject* targetObject() const { return target_.object(); }

  // State kept by the manager and handles.
  bool killed = false;
  bool paused = false;
  class SequenceNode* parent = nullptr;  // set while inside a sequence

 protected:
  // The object (and component, if the values live on one) the tween changes.
  void SetTarget(GameObject& object, const Component* component);
  virtual void Startup() {}
  // Applies the values at a time within one cycle, 0 .. CycleDuration().
  virtual void ApplyCycle(double cycleTime, bool callbacks) = 0;

 private:
  double CycleStart(int cycle) const;
  double CycleEnd(int cycle) const;

  ObjectLife target_;
  const Component* targetComponent_ = nullptr;
  bool hasTarget_ = false;
  double position_ = 0;
  int cycle_ = -1;  // the cycle last applied; -1 before the start
  bool started_ = false;
  bool complete_ = false;
  bool completeNotified_ = false;
  std::int64_t createdFrame_ = 0;
};

}  // namespace engine
