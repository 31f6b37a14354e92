#pragma once

// The 3-2-1-GO timeline played when a paused run goes on. It runs on unscaled seconds because the time
// scale stays 0 until GO.
class ResumeCountdown {
 public:
  enum class Step { None, Three, Two, One, Go };
  static constexpr double kStepSeconds = 0.85;
  // GO is hidden this long after it shows (game time).
  static constexpr float kGoShownSeconds = 0.85f;

  void Start(double now);
  void Stop();
  bool Running() const { return running_; }
  // What to show at `now`; each step is reported once. Go also stops the timeline.
  Step Advance(double now);

 private:
  bool running_ = false;
  double startTime_ = 0;
  bool showed1_ = false, showed2_ = false, showed3_ = false;
};
