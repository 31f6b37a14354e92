/*
 * Builds sounds sample by sample at kRate from oscillators, noise and filters. Most generators
 * hand Sound::Generate a lambda that captures its oscillators, filters or phases by reference, so
 * their state carries over from one sample to the next and samples must be made in time order.
 * Crackle instead mixes many short FilteredNoise pops into one buffer. The seeds passed in fix the
 * noise, so a sound can be made again exactly.
 */
#include "tools/synth/SoundKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Rng.h"

namespace synth {

Curve Constant(double value) {
  return [value](double) { return value; };
}

// Equal times give equal ratios: Glide(400, 100, 1) is 200 at 0.5 s and stays at 100 after 1 s.
// `from` and `to` must be nonzero with the same sign, and `seconds` above zero.
Curve Glide(double from, double to, double seconds) {
  return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

Sound Tone(Waveform waveform, double seconds, const Curve& frequency, const Curve& level) {
  Oscillator oscillator(waveform, kRate);
  return Sound::Generate(kRate, seconds, [&](double t) { return level(t) * oscillator.Next(frequency(t)); });
}

Sound FilteredNoise(double seconds, ResonantFilter::Mode mode, const Curve& cutoff, double resonance,
                    const Curve& level, std::uint64_t seed) {
  Oscillator noise(Waveform::Noise, kRate, seed);
  ResonantFilter filter(mode, kRate, cutoff(0), resonance);
  return Sound::Generate(kRate, seconds, [&](double t) {
    filter.setCutoff(cutoff(t));
    return level(t) * filter.Process(noise.Next(0));
  });
}

Vowel Blend(const Vowel& a, const Vowel& b, double amount) {
  const double k = std::clamp(amount, 0.0, 1.0);
  return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

Sound Voice(double seconds, const VoiceShape& shape, std::uint64_t seed) {
  Oscillator buzz(Waveform::Saw, kRate);
  Oscillator breath(Waveform::Noise, kRate, seed);
  // Seeded apart from `breath`, so the pitch jitter does not repeat the breath noise.
  Rng jitter(seed + 1);
  OnePoleLowPass wobble(kRate, 30.0);
  ResonantFilter first(ResonantFilter::Mode::BandPass, kRate, 800, 6);
  ResonantFilter second(ResonantFilter::Mode::BandPass, kRate, 1200, 8);
  ResonantFilter third(ResonantFilter::Mode::BandPass, kRate, 2600, 10);
  return Sound::Generate(kRate, seconds, [&](double t) {
    // The low pass turns per-sample jitter into a slow wobble but also shrinks it, hence the
    // factor 8. Roughness 0 leaves the pitch exact.
    const double rough = 1.0 + shape.roughness * wobble.Process(jitter.Bipolar()) * 8.0;
    const double source = buzz.Next(shape.pitch(t) * rough) + shape.breath * breath.Next(0);
    const Vowel vowel = shape.vowel(t);
    first.setCutoff(vowel.f1);
    second.setCutoff(vowel.f2);
    third.setCutoff(vowel.f3);
    const double formed = first.Process(source) + 0.7 * second.Process(source) + 0.35 * third.Process(source);
    return shape.level(t) * formed;
  });
}

Sound Metal(double seconds, double fundamental, const std::vector<Partial>& partials, double bloom) {
  std::vector<double> phases(partials.size(), 0.0);
  return Sound::Generate(kRate, seconds, [&](double t) {
    double value = 0.0;
    for (std::size_t i = 0; i < partials.size(); ++i) {
      const Partial& partial = partials[i];
      const double frequency = fundamental * partial.ratio;
      // Skips partials from 9922.5 Hz up: above half of kRate (11025 Hz) they would fold back as
      // false tones.
      if (frequency >= kRate * 0.45) continue;
      phases[i] += 2.0 * std::numbers::pi * frequency / kRate;
      const double swell = bloom > 0 && partial.ratio > 2.0 ? 0.4 + 0.6 * Rise(t, 0.0, bloom) : 1.0;
      value += partial.level * swell * Decay(t, partial.decay) * std::sin(phases[i]);
    }
    return value * Rise(t, 0.0, 0.002);
  });
}

Sound Crackle(double seconds, double rate, double click, double brightness, std::uint64_t seed) {
  Sound sound(kRate, seconds);
  Rng rng(seed);
  double at = 0.0;
  std::uint64_t popSeed = seed * 7 + 1;
  while (true) {
    // Exponential gaps: at rate 10 a draw of 0.5 waits 0.069 s. The 0.999 cap keeps the logarithm
    // finite.
    at += -std::log(1.0 - rng.Uniform(0.0, 0.999)) / rate;
    if (at >= seconds) break;
    const double loudness = 0.2 + 0.8 * std::pow(rng.Uniform(), 2.0);
    const double length = click * rng.Uniform(0.5, 1.5);
    const double cutoff = 1500.0 + brightness * rng.Uniform(1000.0, 6000.0);
    const Sound pop = FilteredNoise(
        length, ResonantFilter::Mode::BandPass, Constant(cutoff), 1.2,
        [length](double t) { return Decay(t, length / 4.0); }, ++popSeed);
    sound.Mix(pop, at, loudness);
  }
  // A pop near the end makes Mix grow the buffer, so it is cut back here.
  sound.Resize(seconds);
  return sound;
}

Sound Rumble(double seconds, double cutoff, const Curve& level, std::uint64_t seed) {
  Oscillator noise(Waveform::Noise, kRate, seed);
  OnePoleLowPass first(kRate, cutoff);
  OnePoleLowPass second(kRate, cutoff);
  return Sound::Generate(kRate, seconds,
                         [&](double t) { return 4.0 * level(t) * second.Process(first.Process(noise.Next(0))); });
}

// The division maps 1 to 1 for any nonzero drive; at drive 2, 0.5 becomes 0.79.
double Drive(double x, double drive) { return std::tanh(drive * x) / std::tanh(drive); }

}  // namespace synth
