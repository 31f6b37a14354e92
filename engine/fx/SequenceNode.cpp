/*
 * Holds tweens and callbacks sorted by start time and plays them as one cycle. Building goes
 * through CanAdd and Place, which keep the order and stretch duration_; lastPlaced_ remembers
 * where Join should put its tween. ApplyCycle compares the new cycle time with time_, the one
 * applied last, to choose a direction. Going forward applies values first and then fires the
 * events crossed, while going backward only restores values.
 */
#include "engine/fx/SequenceNode.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SequenceNode::SequenceNode() { ease = Ease::Linear; }

bool SequenceNode::CanAdd(const std::shared_ptr<TweenNode>& tween) const {
  const char* problem = nullptr;
  if (!tween)
    problem = "an empty tween";
  else if (started() || position() > 0)
    problem = "a sequence that has started";
  else if (parent)
    problem = "a sequence that is inside another";
  else if (tween->killed)
    problem = "a killed tween";
  else if (tween->parent)
    problem = "a tween that is in a sequence already";
  else if (tween->started() || tween->position() > 0)
    problem = "a tween that has started";
  else if (tween->FullDuration() < 0)
    problem = "an endless tween";
  if (!problem) {
    for (const TweenNode* up = this; up; up = up->parent)
      if (up == tween.get()) problem = "a sequence into itself";
  }
  if (problem) Log::Warning(std::string("sequence: cannot add ") + problem);
  return !problem;
}

bool SequenceNode::Place(double at, std::shared_ptr<TweenNode> tween) {
  if (!CanAdd(tween)) return false;
  at = std::max(0.0, at);
  // A plain back pointer: the sequence owns the tween through its entry, and the tween does not
  // own the sequence.
  tween->parent = this;
  duration_ = std::max(duration_, at + tween->FullDuration());
  lastPlaced_ = at;
  auto after =
      std::upper_bound(entries_.begin(), entries_.end(), at, [](double t, const Entry& e) { return t < e.start; });
  entries_.insert(after, Entry{at, std::move(tween), {}, false});
  return true;
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& tween) { return Place(duration_, tween); }

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& tween) { return Place(lastPlaced_, tween); }

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& tween) {
  const double keep = lastPlaced_;
  const bool placed = Place(at, tween);
  if (!placed) lastPlaced_ = keep;
  return placed;
}

// Moves the end but not lastPlaced_. After a 2 s tween and a 1 s interval, Append starts at 3,
// while Join still starts at 0 with the tween.
void SequenceNode::AppendInterval(double seconds) { duration_ += std::max(0.0, seconds); }

void SequenceNode::PrependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  for (Entry& e : entries_) e.start += seconds;
  duration_ += seconds;
  lastPlaced_ += seconds;
}

void SequenceNode::AppendCallback(std::function<void()> callback) { InsertCallback(duration_, std::move(callback)); }

// Leaves lastPlaced_ alone, so a Join after a callback still lines up with the last tween. A
// callback beyond the end lengthens the sequence.
void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  duration_ = std::max(duration_, at);
  auto after =
      std::upper_bound(entries_.begin(), entries_.end(), at, [](double t, const Entry& e) { return t < e.start; });
  entries_.insert(after, Entry{at, nullptr, std::move(callback), false});
}

void SequenceNode::ApplyCycle(double cycleTime, bool callbacks) {
  if (cycleTime >= time_)
    PlayForward(time_, cycleTime, callbacks);
  else
    PlayBackward(cycleTime);
  // Back at the very start nothing has happened yet: callbacks at 0 fire again on the way forward.
  time_ = cycleTime <= 0 ? -1 : cycleTime;
}

void SequenceNode::PlayForward(double from, double to, bool callbacks) {
  // Values are applied in start order; the callbacks and completions crossed then run in time order.
  struct Event {
    double time;
    TweenNode* completed;
    const std::function<void()>* callback;
  };
  std::vector<Event> events;
  // Entries cannot change once the sequence has started (CanAdd), so pointers into them hold.
  for (Entry& e : entries_) {
    // Entries are sorted by start, so none after this one has been reached either.
    if (e.start > to) break;
    if (!e.tween) {
      if (callbacks && e.start > from && e.callback) events.push_back({e.start, nullptr, &e.callback});
      continue;
    }
    const double full = e.tween->FullDuration();
    // A step may overshoot the tween, so its local time is held at its end. Stepping from 0 to 5
    // over a tween at 2 lasting 1 gives local time 1 and a completion at 3, which runs before a
    // callback at 4.
    const double local = std::min(to - e.start, full);
    // A tween already at this time is left alone, so a finished one does not report completion on
    // each later step. The touched flag still lets a new tween through at local time 0.
    if (e.touched && local == e.tween->position()) continue;
    e.touched = true;
    e.tween->Goto(local, callbacks);
    if (callbacks && e.tween->complete()) events.push_back({e.start + full, e.tween.get(), nullptr});
  }
  // Stable, so events at the same time run in entry order.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  for (const Event& event : events) {
    if (event.completed)
      event.completed->NotifyComplete();
    else
      (*event.callback)();
  }
}

void SequenceNode::PlayBackward(double to) {
  // Last to first, so when several tweens drive the same value the earliest one writes last and
  // its value stands. Untouched tweens are skipped, as they have changed nothing that needs
  // undoing.
  for (size_t i = entries_.size(); i-- > 0;) {
    Entry& e = entries_[i];
    if (!e.tween || !e.touched) continue;
    const double local = std::clamp(to - e.start, 0.0, e.tween->FullDuration());
    if (local == e.tween->position()) continue;
    e.tween->Goto(local, false);
  }
}

}  // namespace engine
