#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, While, Routine };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> predicate;
  std::weak_ptr<RoutineState> other;
  std::int64_t frame = 0;  // frame the wait began in
};

// Awaitables for routines:  co_await NextFrame{};  co_await WaitSeconds{0.5f};
struct NextFrame {};
struct WaitSeconds {
  float seconds;
};  // scaled game time
struct WaitRealSeconds {
  float seconds;
};  // unscaled time
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

class RoutineHandle;

// The return type of a routine:  engine::Routine Blink() { for (;;) { ...; co_await WaitSeconds{2}; } }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(const RoutineHandle& other);
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

struct RoutineState {
  std::coroutine_handle<Routine::promise_type> handle;
  Component* host = nullptr;
  std::string name;
  bool finished = false;
  bool stopped = false;
  bool running = false;
};

// Refers to a started routine; empty when the start failed. Awaiting it waits until it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  bool IsValid() const { return !state_.expired(); }
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Runs the routines of a world: starts them, resumes those whose wait is over, stops them.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineHandle Start(Component& host, Routine routine, std::string name);
  void Stop(const RoutineHandle& handle);
  void StopNamed(const Component& host, std::string_view name);
  void StopAll(const Component& host);
  // Resumes every routine whose wait is over, in start order.
  void ResumeDue();
  int runningCount() const;

 private:
  static bool WaitIsOver(const RoutineWait& wait);
  void Step(RoutineState& state);
  void Sweep();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  int depth_ = 0;
};

}  // namespace engine
