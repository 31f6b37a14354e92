/*
 * Filters a signal one sample at a time, with a one-pole smoother or a two-pole resonator. Setting
 * a cutoff recomputes the coefficients and leaves the running state alone, so it can change while
 * a note sounds. Each signal needs its own filter object.
 */
#include "tools/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

OnePoleLowPass::OnePoleLowPass(int sampleRate, double cutoff) : sampleRate_(sampleRate) { setCutoff(cutoff); }

void OnePoleLowPass::setCutoff(double cutoff) {
  const double clamped = std::clamp(cutoff, 1.0, sampleRate_ * 0.49);
  coefficient_ = 1.0 - std::exp(-2.0 * std::numbers::pi * clamped / sampleRate_);
}

double OnePoleLowPass::Process(double input) {
  state_ += coefficient_ * (input - state_);
  return state_;
}

ResonantFilter::ResonantFilter(Mode mode, int sampleRate, double cutoff, double resonance)
    : mode_(mode), sampleRate_(sampleRate) {
  Set(cutoff, resonance);
}

void ResonantFilter::Set(double cutoff, double resonance) {
  resonance_ = std::max(resonance, 0.1);
  // The tangent shoots up at half the sample rate, so the clamp at 0.49 holds g to about 32.
  const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 5.0, sampleRate_ * 0.49) / sampleRate_);
  k_ = 1.0 / resonance_;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double ResonantFilter::Process(double input) {
  const double v3 = input - state2_;
  const double v1 = a1_ * state1_ + a2_ * v3;
  const double v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0 * v1 - state1_;
  state2_ = 2.0 * v2 - state2_;
  switch (mode_) {
    case Mode::LowPass:
      return v2;
    case Mode::BandPass:
      return v1;
    case Mode::HighPass:
      // High pass is what remains of the input once the band and low parts are taken out.
      return input - k_ * v1 - v2;
  }
  return v2;
}

}  // namespace synth
