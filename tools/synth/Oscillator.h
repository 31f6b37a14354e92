#pragma once

#include <cstdint>

#include "tools/synth/Rng.h"

namespace synth {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Phase-accumulating oscillator. Square and saw are band-limited with PolyBLEP so high notes do not alias.
class Oscillator {
 public:
  Oscillator(Waveform waveform, int sampleRate, std::uint64_t seed = 1);

  // One sample in [-1, 1] at the given frequency (Hz); frequency may change every sample (sweeps).
  double Next(double frequency);
  void setPulseWidth(double width);  // square only, (0, 1)
  void setPhase(double phase);       // [0, 1)

 private:
  Waveform waveform_;
  double sampleRate_;
  double phase_ = 0;
  double pulseWidth_ = 0.5;
  Rng noise_;
};

// MIDI note number to frequency (A4 = 69 = 440 Hz).
double NoteFrequency(double midiNote);

}  // namespace synth
