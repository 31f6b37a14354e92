#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Feedback delay: each repeat comes `delay` seconds later, `feedback` times quieter, darkened a little.
class Echo {
 public:
  Echo(int sampleRate, double delay, double feedback, double wet);
  double Process(double input);

 private:
  std::vector<double> line_;
  std::size_t index_ = 0;
  double feedback_;
  double wet_;
  double damped_ = 0;
};

}  // namespace synth
