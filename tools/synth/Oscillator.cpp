/*
 * Produces one sample per Next call from a phase in [0, 1), then advances the phase by frequency
 * over sample rate. Square and saw jumps are smoothed by PolyBlep, which needs that same step.
 */
#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Correction around a unit step at phase 0 for a phase step of dt.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, std::uint64_t seed)
    : waveform_(waveform), sampleRate_(sampleRate), noise_(seed) {}

void Oscillator::setPulseWidth(double width) { pulseWidth_ = std::clamp(width, 0.01, 0.99); }

void Oscillator::setPhase(double phase) { phase_ = phase - std::floor(phase); }

double Oscillator::Next(double frequency) {
  // The limit of 0.5 is half the sample rate; it also keeps the step below 1, so one subtraction
  // wraps the phase.
  const double dt = std::clamp(std::abs(frequency) / sampleRate_, 1e-9, 0.5);
  double value = 0.0;
  switch (waveform_) {
    case Waveform::Sine:
      value = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Waveform::Square: {
      value = phase_ < pulseWidth_ ? 1.0 : -1.0;
      value += PolyBlep(phase_, dt);
      // Moves the falling edge to phase 0 so the same correction fits: with width 0.5, phase 0.5
      // becomes 1.0 and then 0.
      const double shifted = phase_ + 1.0 - pulseWidth_;
      value -= PolyBlep(shifted - std::floor(shifted), dt);
      break;
    }
    case Waveform::Saw:
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
      break;
    case Waveform::Noise:
      value = noise_.Bipolar();
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return value;
}

double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace synth
