/*
 * Maps unwrapped playback time onto a clip and finds the events passed between two such times.
 * CollectCrossedEvents resolves the wrap mode, splits a looping range into passes and lets a
 * CycleScan visit them in the direction of travel, while WrapTime maps a single time. The clip's
 * events must be sorted by time, because the scan turns index order into output order.
 */
#include "engine/anim/ClipTiming.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A frame longer than this many passes through a looping clip only fires the events of the last ones.
constexpr double kMaxCycles = 10000;

// Events crossed in one pass (cycle) of a looping or ping-pong clip.
class CycleScan {
 public:
  CycleScan(const AnimationClip& clip, double from, double to, bool includeFrom, bool pingPong,
            std::vector<AnimationEvent>& out)
      : clip_(clip), from_(from), to_(to), includeFrom_(includeFrom), pingPong_(pingPong), out_(out) {}

  void Visit(double cycle) const {
    const double length = clip_.playLength();
    // Odd passes of a ping-pong run backwards. fmod keeps the sign, so fabs is needed for pass -1
    // to count as odd.
    const bool mirrored = pingPong_ && std::fmod(std::fabs(cycle), 2.0) == 1.0;
    // Positions rise with the event index on forward passes and fall on mirrored ones; a backward
    // scan wants them falling.
    const bool ascendingIndex = forward() != mirrored;
    const size_t n = clip_.events.size();
    for (size_t j = 0; j < n; ++j) {
      const AnimationEvent& e = clip_.events[ascendingIndex ? j : n - 1 - j];
      // With a play length of 2, an event at 0.5 s has offset 1.5 in mirrored pass 1 and so sits
      // at 1 * 2 + 1.5 = 3.5.
      const double offset = mirrored ? length - e.time : e.time;
      Offer(cycle * length + offset, e);
    }
  }
  bool forward() const { return to_ >= from_; }

 private:
  // An event exactly between two updates fires in the one that ends on it and not in the one that
  // starts there, unless includeFrom_ is set.
  void Offer(double position, const AnimationEvent& e) const {
    const bool atStart = position == from_;
    const bool inside = forward() ? (position > from_ && position <= to_) : (position < from_ && position >= to_);
    if (inside || (atStart && includeFrom_)) out_.push_back(e);
  }

  const AnimationClip& clip_;
  double from_, to_;
  bool includeFrom_, pingPong_;
  std::vector<AnimationEvent>& out_;
};

}  // namespace

WrapMode EffectiveWrapMode(WrapMode mode, const AnimationClip& clip) {
  if (mode != WrapMode::Default) return mode;
  return clip.loop ? WrapMode::Loop : WrapMode::Once;
}

float WrapTime(double time, float length, WrapMode mode) {
  if (length <= 0) return 0;
  const double l = length;
  switch (mode) {
    case WrapMode::Loop: {
      double t = std::fmod(time, l);
      // fmod keeps the sign: -0.5 in a 2 s clip stays -0.5 and becomes 1.5 here.
      if (t < 0) t += l;
      return static_cast<float>(t);
    }
    case WrapMode::PingPong: {
      // One period is there and back: with length 2, time 3 lies on the way back and gives 1.
      double t = std::fmod(time, 2 * l);
      if (t < 0) t += 2 * l;
      return static_cast<float>(t > l ? 2 * l - t : t);
    }
    case WrapMode::Default:
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return static_cast<float>(time < 0 ? 0 : (time > l ? l : time));
}

void CollectCrossedEvents(const AnimationClip& clip, double from, double to, bool includeFrom, WrapMode mode,
                          std::vector<AnimationEvent>& out) {
  if (clip.events.empty() || (from == to && !includeFrom)) return;
  // A NaN end would never meet the exit test of the loop below.
  if (!std::isfinite(from) || !std::isfinite(to)) return;
  mode = EffectiveWrapMode(mode, clip);
  if (mode == WrapMode::Once || mode == WrapMode::ClampForever) {
    // One pass: event positions are their times.
    const CycleScan scan(clip, from, to, includeFrom, false, out);
    scan.Visit(0);
    return;
  }
  const double length = clip.playLength();
  const CycleScan scan(clip, from, to, includeFrom, mode == WrapMode::PingPong, out);
  // With length 2, moving from 1.5 to 4.5 visits passes 0, 1 and 2.
  double first = std::floor(from / length);
  const double last = std::floor(to / length);
  const double step = scan.forward() ? 1 : -1;
  if (std::fabs(last - first) > kMaxCycles) {
    Log::Warning("animation clip " + clip.name + ": one update crossed more than " +
                 std::to_string(static_cast<long long>(kMaxCycles)) + " loops; older events dropped");
    first = last - step * kMaxCycles;
  }
  for (double cycle = first;; cycle += step) {
    scan.Visit(cycle);
    if (cycle == last) break;
  }
}

}  // namespace engine
