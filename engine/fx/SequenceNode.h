#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/fx/TweenNode.h"

namespace engine {

// Tweens and callbacks placed on one timeline. Nested tweens start when the sequence reaches them
// (their start values are read then), so tweens appended one after another on the same value
// chain. Tweens can only be added before the sequence starts, each to one sequence only.
class SequenceNode final : public TweenNode {
 public:
  SequenceNode();

  // Each returns false (and logs) when the tween cannot be added.
  bool Append(const std::shared_ptr<TweenNode>& tween);
  // At the start of the tween appended or inserted last.
  bool Join(const std::shared_ptr<TweenNode>& tween);
  bool Insert(double at, const std::shared_ptr<TweenNode>& tween);
  void AppendInterval(double seconds);
  // Pushes everything later by seconds.
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);

  float CycleDuration() const override { return static_cast<float>(duration_); }

 private:
  struct Entry {
    double start = 0;
    std::shared_ptr<TweenNode> tween;  // or a callback
    std::function<void()> callback;
    bool touched = false;
  };

  bool CanAdd(const std::shared_ptr<TweenNode>& tween) const;
  bool Place(double at, std::shared_ptr<TweenNode> tween);
  void ApplyCycle(double cycleTime, bool callbacks) override;
  void PlayForward(double from, double to, bool callbacks);
  void PlayBackward(double to);

  std::vector<Entry> entries_;  // by start time; equal starts in the order added
  double duration_ = 0;
  double lastPlaced_ = 0;
  double time_ = -1;  // cycle time applied last; -1 before the start
};

}  // namespace engine
