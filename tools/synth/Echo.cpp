/*
 * Runs a ring buffer in which each Process() call reads the oldest sample, smooths it and writes
 * it back with the new input.
 */
#include "tools/synth/Echo.h"

#include <algorithm>

namespace synth {

// At least one slot keeps the modulo valid, and feedback capped at 0.95 makes the repeats die
// away.
Echo::Echo(int sampleRate, double delay, double feedback, double wet)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(delay * sampleRate))),
      feedback_(std::clamp(feedback, 0.0, 0.95)),
      wet_(wet) {}

double Echo::Process(double input) {
  const double delayed = line_[index_];
  damped_ += 0.35 * (delayed - damped_);
  line_[index_] = input + damped_ * feedback_;
  index_ = (index_ + 1) % line_.size();
  return input + wet_ * damped_;
}

}  // namespace synth
