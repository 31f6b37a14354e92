/*
 * Turns the caller's clock readings into countdown steps, measured from the time given to Start.
 */
#include "ui/screens/ResumeCountdown.h"

void ResumeCountdown::Start(double now) {
  running_ = true;
  startTime_ = now;
  showed1_ = showed2_ = showed3_ = false;
}

void ResumeCountdown::Stop() {
  running_ = false;
  showed1_ = showed2_ = showed3_ = false;
}

ResumeCountdown::Step ResumeCountdown::Advance(double now) {
  if (!running_) return Step::None;
  const double t = now - startTime_;
  if (t > 3 * kStepSeconds) {
    // Stopping here makes Go come once per Start; later calls return None until the next Start.
    Stop();
    return Step::Go;
  }
  if (t > 2 * kStepSeconds && !showed1_) {
    showed1_ = true;
    return Step::One;
  }
  if (t <= kStepSeconds || showed2_) {
    if (showed3_) return Step::None;
    showed3_ = true;
    return Step::Three;
  }
  showed2_ = true;
  return Step::Two;
}
