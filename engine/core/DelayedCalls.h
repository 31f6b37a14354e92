#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Calls by method name after a delay on scaled game time (they wait while the time scale is 0).
class DelayedCalls {
 public:
  void Add(Component& target, std::string_view method, float delay, float repeatRate = 0);
  void Cancel(const Component& target, std::string_view method);
  void CancelAll(const Component& target);
  bool IsPending(const Component& target, std::string_view method) const;
  bool IsPending(const Component& target) const;
  // Runs every call due by the scaled clock, earliest first (ties in the order they were made).
  void RunDue(double now);

 private:
  struct Call {
    Component* target;
    std::string method;
    double due;
    float repeatRate;
    std::uint64_t sequence;
    bool cancelled;
  };
  std::vector<Call> calls_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
