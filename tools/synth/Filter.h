#pragma once

namespace synth {

// One-pole low pass (6 dB per octave).
class OnePoleLowPass {
 public:
  OnePoleLowPass(int sampleRate, double cutoff);
  void setCutoff(double cutoff);
  double Process(double input);

 private:
  double sampleRate_;
  double coefficient_ = 0;
  double state_ = 0;
};

// One-pole high pass: the input minus its one-pole low pass.
class OnePoleHighPass {
 public:
  OnePoleHighPass(int sampleRate, double cutoff) : lowPass_(sampleRate, cutoff) {}
  void setCutoff(double cutoff) { lowPass_.setCutoff(cutoff); }
  double Process(double input) { return input - lowPass_.Process(input); }

 private:
  OnePoleLowPass lowPass_;
};

// Resonant two-pole state-variable filter (trapezoidal form: stable at any cutoff and resonance).
class ResonantFilter {
 public:
  enum class Mode { LowPass, BandPass, HighPass };

  ResonantFilter(Mode mode, int sampleRate, double cutoff, double resonance);
  // resonance is Q: 0.707 flat, higher rings at the cutoff.
  void Set(double cutoff, double resonance);
  void setCutoff(double cutoff) { Set(cutoff, resonance_); }
  double Process(double input);

 private:
  Mode mode_;
  double sampleRate_;
  double resonance_ = 0.707;
  double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  double state1_ = 0, state2_ = 0;
};

}  // namespace synth
