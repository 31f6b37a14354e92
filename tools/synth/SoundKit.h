#pragma once

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sound.h"

namespace synth {

// The rate of every generated file.
inline constexpr int kRate = 22050;
inline constexpr double kPi = std::numbers::pi;

using Curve = std::function<double(double t)>;

// A constant curve and a curve gliding exponentially from `from` to `to` over [0, seconds].
Curve Constant(double value);
Curve Glide(double from, double to, double seconds);

// A tone whose frequency follows `frequency` and whose level follows `level`.
Sound Tone(Waveform waveform, double seconds, const Curve& frequency, const Curve& level);

// Noise through a resonant filter whose cutoff follows `cutoff`, shaped by `level`.
Sound FilteredNoise(double seconds, ResonantFilter::Mode mode, const Curve& cutoff, double resonance,
                    const Curve& level, std::uint64_t seed);

// Formant frequencies of a vowel-like sound.
struct Vowel {
  double f1, f2, f3;
};
inline constexpr Vowel kVowelA{800, 1200, 2600};
inline constexpr Vowel kVowelE{500, 1750, 2500};
inline constexpr Vowel kVowelI{320, 2300, 3000};
inline constexpr Vowel kVowelO{480, 850, 2500};
inline constexpr Vowel kVowelU{330, 720, 2300};
Vowel Blend(const Vowel& a, const Vowel& b, double amount);

// A voice: a buzz at `pitch` with `breath` noise, through the formants of vowel(t), at `level`.
// `roughness` jitters the pitch (growls, roars).
struct VoiceShape {
  Curve pitch;
  std::function<Vowel(double)> vowel;
  Curve level;
  double breath = 0.1;
  double roughness = 0.0;
};
Sound Voice(double seconds, const VoiceShape& shape, std::uint64_t seed);

// A struck metal body: sine partials at fundamental * ratio, each with its own decay time (seconds);
// `bloom` delays the rise of the upper partials (gongs swell after the strike).
struct Partial {
  double ratio;
  double level;
  double decay;
};
Sound Metal(double seconds, double fundamental, const std::vector<Partial>& partials, double bloom);

// Random short pops (fire, debris): `rate` per second on average, each `click` seconds long.
Sound Crackle(double seconds, double rate, double click, double brightness, std::uint64_t seed);

// Low rolling noise (rumble, wind): noise low-passed at `cutoff` with level(t).
Sound Rumble(double seconds, double cutoff, const Curve& level, std::uint64_t seed);

// Soft saturation: tanh(drive * x) / tanh(drive).
double Drive(double x, double drive);

}  // namespace synth
