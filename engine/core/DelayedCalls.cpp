/*
 * Keeps a list of method calls to make on components later. Add stores a due time and a sequence
 * number, cancelling just sets a flag, and RunDue makes the due calls and then erases flagged
 * entries. Targets are raw pointers, so a component's calls must be cancelled before it is freed.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void DelayedCalls::Add(Component& target, std::string_view method, float delay, float repeatRate) {
  calls_.push_back(
      {&target, std::string(method), Time::time() + std::max(0.0f, delay), repeatRate, nextSequence_++, false});
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
  for (Call& c : calls_)
    if (c.target == &target && c.method == method) c.cancelled = true;
}

void DelayedCalls::CancelAll(const Component& target) {
  for (Call& c : calls_)
    if (c.target == &target) c.cancelled = true;
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.target == &target && c.method == method; });
}

bool DelayedCalls::IsPending(const Component& target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.target == &target; });
}

void DelayedCalls::RunDue(double now) {
  // Calls made (or rescheduled) while running wait for the next pass, so a call that makes
  // itself again with no delay cannot spin.
  const std::uint64_t limit = nextSequence_;
  // Searches afresh after each call, because the method may add entries and so invalidate
  // iterators; target and method are copied out for the same reason.
  for (;;) {
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->cancelled || it->due > now || it->sequence >= limit) continue;
      if (next == calls_.end() || it->due < next->due || (it->due == next->due && it->sequence < next->sequence))
        next = it;
    }
    if (next == calls_.end()) break;
    Component* target = next->target;
    const std::string method = next->method;
    if (next->repeatRate > 0) {
      // Steps from the old due time, not from now, so repeats don't drift: due 1.0 at rate 0.5
      // becomes 1.5 even when now is 1.2.
      next->due += next->repeatRate;
      next->sequence = nextSequence_++;
    } else {
      // Flagged before the call, so IsPending no longer counts this entry while its method runs.
      next->cancelled = true;
    }
    if (target->isDestroyed()) continue;
    if (!target->CallMethod(method)) {
      Log::Warning("delayed call: " + target->typeName() + " has no method \"" + method + "\"");
    }
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
