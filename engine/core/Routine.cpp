/*
 * Runs coroutines cooperatively, one segment at a time. Start takes the frame out of its Routine
 * and runs it at once up to the first co_await; each await stores its condition in the promise,
 * and ResumeDue resumes the routines whose condition holds. The runner owns the frames through
 * routines_, while a RoutineHandle only refers to them weakly. Stopping sets a flag, and Sweep
 * destroys the frame later, never while that routine is running.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
RoutineWait MakeWait(RoutineWait::Kind kind) {
  RoutineWait w;
  w.kind = kind;
  w.frame = Time::frameCount();
  return w;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows to learn the type. Swallowing the exception here lets the coroutine reach its final
    // suspend, so Step sees it as done and the other routines go on.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = MakeWait(RoutineWait::Kind::NextFrame);
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = MakeWait(RoutineWait::Kind::ScaledSeconds);
  wait.until = Time::time() + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = MakeWait(RoutineWait::Kind::RealSeconds);
  wait.until = Time::unscaledTime() + w.seconds;
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = MakeWait(RoutineWait::Kind::Until);
  wait.predicate = std::move(w.predicate);
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = MakeWait(RoutineWait::Kind::While);
  wait.predicate = std::move(w.predicate);
  return {};
}
std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  wait = MakeWait(RoutineWait::Kind::Routine);
  // Held weakly, so waiting does not keep the other routine's state alive; an empty handle counts
  // as already ended.
  wait.other = other.state();
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

RoutineRunner::~RoutineRunner() {
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine, std::string name) {
  auto handle = routine.Release();
  // The handle is null when the Routine was moved from or already released.
  if (!handle) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->host = &host;
  state->name = std::move(name);
  // Listed before the first step, so a StopNamed or StopAll made inside that first segment finds
  // it.
  routines_.push_back(state);
  Step(*state);
  // depth_ is above zero when a running routine starts another. Sweeping then would shift the
  // entries that ResumeDue is walking by index.
  if (depth_ == 0) Sweep();
  return RoutineHandle(state);
}

void RoutineRunner::Step(RoutineState& state) {
  // Marks the frame as executing. Destroying a coroutine that is not suspended is undefined, so
  // Sweep passes over it.
  state.running = true;
  ++depth_;
  state.handle.resume();
  --depth_;
  state.running = false;
  if (state.handle.done()) state.finished = true;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  // A routine that stops itself still runs on to its next co_await; it is just not resumed after
  // that.
  if (auto s = handle.state().lock()) s->stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineRunner::StopNamed(const Component& host, std::string_view name) {
  for (auto& r : routines_)
    if (r->host == &host && r->name == name) r->stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component& host) {
  for (auto& r : routines_)
    if (r->host == &host) r->stopped = true;
  if (depth_ == 0) Sweep();
}

bool RoutineRunner::WaitIsOver(const RoutineWait& wait) {
  // A wait begun in frame 10 ends in frame 11 at the earliest, even with zero seconds, and its
  // predicate is not called before then.
  if (wait.frame >= Time::frameCount()) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return Time::time() >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return Time::unscaledTime() >= wait.until;
    case RoutineWait::Kind::Until:
      // Calling an empty std::function throws, so a missing predicate ends the wait instead.
      return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::While:
      return !wait.predicate || !wait.predicate();
    case RoutineWait::Kind::Routine: {
      auto other = wait.other.lock();
      return !other || other->finished || other->stopped;
    }
  }
  return true;
}

void RoutineRunner::ResumeDue() {
  // Routines started during this pass have run their first segment and wait for the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, not a reference: a Start inside Step may reallocate routines_.
    std::shared_ptr<RoutineState> r = routines_[i];
    // Also skips a routine that was stopped by another one earlier in this pass.
    if (r->finished || r->stopped) continue;
    if (!WaitIsOver(r->handle.promise().wait)) continue;
    Step(*r);
  }
  Sweep();
}

void RoutineRunner::Sweep() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
    if (!(r->finished || r->stopped) || r->running) return false;
    r->handle.destroy();
    r->handle = {};
    r->finished = true;
    return true;
  });
}

int RoutineRunner::runningCount() const {
  // Stopped routines can stay listed until the next Sweep, so they are left out of the count.
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const auto& r) { return !r->finished && !r->stopped; }));
}

}  // namespace engine
