/*
 * Turns a position on a tween's timeline into a cycle number and a time within that cycle, then
 * has the subclass show the values there through ApplyCycle. Advance and Complete both move by way
 * of Goto, which keeps position_, cycle_ and the completion flags in step.
 */
#include "engine/fx/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

TweenNode::TweenNode() : createdFrame_(Time::frameCount()) {}

double TweenNode::FullDuration() const {
  const double cycle = std::max(0.0f, CycleDuration());
  if (cycle <= 0) return delay;
  if (loops < 0) return -1;
  // A delay of 1 with three cycles of 2 gives 7; a loop count of 0 plays as one cycle.
  return delay + cycle * std::max(1, loops);
}

double TweenNode::CycleStart(int cycle) const {
  return loopType == LoopType::Yoyo && cycle % 2 == 1 ? CycleDuration() : 0;
}

double TweenNode::CycleEnd(int cycle) const {
  return loopType == LoopType::Yoyo && cycle % 2 == 1 ? 0 : CycleDuration();
}

void TweenNode::Goto(double position, bool callbacks) {
  const double full = FullDuration();
  const bool endless = full < 0;
  position = std::max(0.0, endless ? position : std::min(position, full));
  position_ = position;
  complete_ = !endless && position >= full;
  // Moving back before the end lets onComplete run again on the next pass.
  if (!complete_) completeNotified_ = false;
  if (!Alive()) return;  // the target is gone: nothing to change

  const double local = position - delay;
  if (local < 0) {
    // Back inside the delay (a sequence rewinding): show the start values again.
    if (started_ && cycle_ >= 0) {
      ApplyCycle(CycleStart(0), false);
      cycle_ = 0;
    }
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
  }

  const double length = std::max(0.0f, CycleDuration());
  int cycle = 0;
  double time = length;
  if (length > 0) {
    if (complete_) {
      // At the very end, floor() would pick a cycle too many: three cycles of 2 end at 6, and 6 /
      // 2 is 3, while the last cycle is 2.
      cycle = std::max(1, loops) - 1;
    } else {
      // With cycles of 2, a local time of 3.5 is cycle 1 at 1.5, which Yoyo applies as 0.5. The
      // cap keeps the cast within int.
      cycle = static_cast<int>(std::min(std::floor(local / length), 2.0e9));
      time = local - cycle * length;
    }
  }
  if (cycle_ >= 0 && cycle != cycle_) {
    // Finish the cycle left, then enter the new one from its near end.
    if (cycle > cycle_) {
      ApplyCycle(CycleEnd(cycle_), callbacks);
      ApplyCycle(CycleStart(cycle), false);
    } else {
      ApplyCycle(CycleStart(cycle_), false);
      ApplyCycle(CycleEnd(cycle), false);
    }
  }
  cycle_ = cycle;
  const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
  ApplyCycle(backwards ? length - time : time, callbacks);
}

void TweenNode::NotifyComplete() {
  if (completeNotified_) return;
  // Set before the call, so an onComplete that calls Complete() does not run itself again.
  completeNotified_ = true;
  if (onComplete) onComplete();
}

void TweenNode::Complete() {
  if (!complete_) {
    const double full = FullDuration();
    if (full >= 0) {
      Goto(full, false);
    } else {
      const double length = CycleDuration();
      // The tiny step back keeps floor() in the current cycle instead of the next one.
      Goto(delay + length * (std::max(cycle_, 0) + 1) - 1e-9, false);
      // An endless tween ends where its current cycle ends.
      ApplyCycle(CycleEnd(std::max(cycle_, 0)), false);
      // Goto leaves this false for an endless tween, so it is set by hand afterwards.
      complete_ = true;
    }
  }
  NotifyComplete();
}

void TweenNode::SetTarget(GameObject& object, const Component* component) {
  target_ = ObjectLife::Of(object);
  targetComponent_ = component;
  hasTarget_ = true;
}

bool TweenNode::Alive() const {
  if (linked && !link.alive()) return false;
  if (!hasTarget_) return true;
  return targetComponent_ ? target_.holds(targetComponent_) : target_.alive();
}

}  // namespace engine
