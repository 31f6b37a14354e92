#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/fx/Ease.h"
#include "engine/fx/TweenNode.h"

namespace engine {

class GameObject;
class SequenceNode;

// A handle on a tween or a sequence; copies refer to the same one, an empty handle does nothing.
// A tween's time starts when it is made: one made during a frame first moves in the next frame, one
// made between frames in the coming one. It is killed once it completes.
class TweenHandle {
 public:
  TweenHandle() = default;

  bool valid() const { return node_ != nullptr; }
  // Not killed yet (completing kills).
  bool IsActive() const;
  // Active and not paused (true during the delay).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Stops the tween where it is; with complete, first jumps to the end and runs OnComplete (once).
  // Nothing for a tween inside a sequence (its sequence controls it).
  void Kill(bool complete = false);
  // Jumps to the end and runs OnComplete (once); the tween is then killed.
  void Complete();
  void Pause();
  void Play();
  // Seconds played, delay included.
  double Elapsed() const;
  // Delay and every loop; negative when endless.
  double Duration() const;

  const std::shared_ptr<TweenNode>& node() const { return node_; }

 protected:
  explicit TweenHandle(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}
  void ApplyDelay(float seconds);
  void ApplyLoops(int loops, LoopType type);
  void ApplyUpdate(bool unscaled);
  void ApplyOnComplete(std::function<void()> action);
  void ApplyLink(GameObject& object);

  std::shared_ptr<TweenNode> node_;
};

// Settings common to tweens and sequences; each returns the handle for chaining. Set them before the
// tween starts (the frame after it was made).
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  // loops -1: endless. Yoyo plays every other loop backwards.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return self();
  }
  // true: on unscaled (real) time, so it runs while the time scale is 0.
  Self& SetUpdate(bool unscaled) {
    ApplyUpdate(unscaled);
    return self();
  }
  // Runs once, when the tween completes (by playing to its end, Complete or Kill(true)).
  Self& OnComplete(std::function<void()> action) {
    ApplyOnComplete(std::move(action));
    return self();
  }
  // Kills the tween quietly (no OnComplete) once the object is gone, e.g. the owner of the callbacks.
  Self& SetLink(GameObject& object) {
    ApplyLink(object);
    return self();
  }

 protected:
  using TweenHandle::TweenHandle;
  TweenSettings() = default;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// One tweened value. Its target's object being destroyed stops it quietly.
class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenNode> node) : TweenSettings(std::move(node)) {}

  // Default OutQuad; shakes are linear.
  Tween& SetEase(Ease ease);
  // The end value is an offset from the value at the start.
  Tween& SetRelative(bool relative = true);
  // Values rounded to whole numbers.
  Tween& SetSnapping(bool snapping = true);
};

// Tweens and callbacks on one timeline. Add them before the sequence starts; each tween can be in
// one sequence and is then played by it only.
class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceNode> node);

  // After everything added so far.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the tween appended or inserted last.
  Sequence& Join(const TweenHandle& tween);
  // At a time from the sequence's start.
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  // Everything added so far starts later by seconds.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  SequenceNode* sequence() const;
};

}  // namespace engine
