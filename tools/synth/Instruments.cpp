/*
 * Renders single notes and drum hits as finished sounds. Most build oscillators and filters, then
 * let a per-sample callback shape and mix them; the callbacks hold running phases and filter
 * state, so samples have to be made in order. Pitched instruments take the time the key is held
 * and add their own release or ring, so the result is longer than the note. Noise comes from the
 * seed passed in, which makes a hit repeatable.
 */
#include "tools/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Rng.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Fades the end of a note that was cut after `held` seconds over `release`.
double Damping(double t, double held, double release) {
  // The clamp matters after the release, where the line would go negative and bring the note back
  // inverted.
  return t < held ? 1.0 : std::max(0.0, 1.0 - (t - held) / release);
}

}  // namespace

Sound Pluck(int rate, double frequency, double held, double velocity, std::uint64_t seed) {
  // Karplus-Strong: a noise burst circulating in a delay line one period long, averaged each pass.
  const double period = rate / frequency;
  // At a rate of 44100 and 441 Hz the period is 100 samples and the delay 99.5; averaging reads at
  // 99.5 and 100.5 gives 100 again. Without the half sample the string would sound flat.
  const double delay = std::max(2.0, period - 0.5);  // the averaging adds half a sample
  const double ringSeconds = 1.4;
  // Loss per trip round the delay line, of which there are `frequency` per second. It makes high
  // and low notes alike fall by a factor of 1000 in 1.4 s; at 440 Hz each pass keeps about 0.989.
  const double loss = std::pow(10.0, -3.0 / (ringSeconds * frequency));
  const double length = held + 0.25;
  Sound sound(rate, length);
  // The furthest read is two samples beyond the whole part of the delay, so the four spare slots
  // keep it from wrapping onto the slot about to be written.
  std::vector<double> history(static_cast<std::size_t>(delay) + 4, 0.0);
  Rng rng(seed);
  OnePoleLowPass tone(rate, 1500.0 + 5000.0 * velocity);
  const auto burst = static_cast<std::size_t>(period);
  std::size_t write = 0;
  const std::size_t size = history.size();
  // Reads a fractional number of samples back by blending two neighbours: 99.5 lies midway between
  // the samples 99 and 100 back. Adding the size first keeps the unsigned index from going below
  // zero.
  auto past = [&](double back) {
    const auto whole = static_cast<std::size_t>(back);
    const double fraction = back - static_cast<double>(whole);
    const double a = history[(write + size - whole) % size];
    const double b = history[(write + size - whole - 1) % size];
    return a + (b - a) * fraction;
  };
  for (std::size_t i = 0; i < sound.samples().size(); ++i) {
    // Noise enters only during the first period; after that the string lives on what circulates. A
    // harder pluck has a higher tone cutoff and so a brighter burst.
    const double excitation = i < burst ? tone.Process(rng.Bipolar()) : 0.0;
    const double value = excitation + loss * 0.5 * (past(delay) + past(delay + 1.0));
    history[write] = value;
    write = (write + 1) % size;
    const double t = static_cast<double>(i) / rate;
    // Velocity and damping scale the output only. Applied to the stored history, they would act
    // again on each pass and kill the string.
    sound.samples()[i] = static_cast<float>(value * velocity * Damping(t, held, 0.25));
  }
  return sound;
}

// Frequency modulation: a second sine at 3.5 times the pitch bends the phase of the first, and the
// odd ratio gives clangy overtones. The bend fades faster than the loudness, so the strike is
// bright and the tail nearly pure. The hold time only sets the length, with 0.2 s as the least.
Sound Bell(int rate, double frequency, double held, double velocity) {
  const double length = std::max(held, 0.2) + 1.2;
  double carrier = 0;
  double modulator = 0;
  return Sound::Generate(rate, length, [&](double t) {
    const double index = 2.5 * Decay(t, 0.5);
    modulator += kTwoPi * frequency * 3.5 / rate;
    carrier += kTwoPi * frequency / rate;
    const double value = std::sin(carrier + index * std::sin(modulator));
    return 0.6 * velocity * value * Decay(t, 0.7) * Rise(t, 0.0, 0.003);
  });
}

Sound Lead(int rate, double frequency, double held, double velocity) {
  const Adsr envelope{0.01, 0.15, 0.65, 0.12};
  Oscillator square(Waveform::Square, rate);
  Oscillator saw(Waveform::Saw, rate);
  square.setPulseWidth(0.35);
  ResonantFilter filter(ResonantFilter::Mode::LowPass, rate, 2000.0 + 2500.0 * velocity, 1.1);
  // The length includes the release, so the envelope has reached zero when the sound ends.
  return Sound::Generate(rate, envelope.Length(held), [&](double t) {
    // Vibrato fades in between 0.12 and 0.3 s, so short notes stay straight.
    const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * Rise(t, 0.12, 0.3);
    // The saw is 0.3% sharp, which beats slowly against the square: about 1.3 times a second at
    // 440 Hz.
    const double raw = 0.6 * square.Next(frequency * vibrato) + 0.4 * saw.Next(frequency * vibrato * 1.003);
    return 0.5 * velocity * envelope.Level(t, held) * filter.Process(raw);
  });
}

Sound Flute(int rate, double frequency, double held, double velocity, std::uint64_t seed) {
  const Adsr envelope{0.06, 0.1, 0.85, 0.15};
  Oscillator fundamental(Waveform::Sine, rate);
  Oscillator second(Waveform::Sine, rate);
  Oscillator breath(Waveform::Noise, rate, seed);
  // Breath noise is centred an octave above the note so it seems to belong to it, capped at 9000
  // Hz for high notes.
  ResonantFilter breathBand(ResonantFilter::Mode::BandPass, rate, std::min(frequency * 2.0, 9000.0), 2.0);
  return Sound::Generate(rate, envelope.Length(held), [&](double t) {
    const double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 4.8 * t) * Rise(t, 0.2, 0.45);
    const double tone = fundamental.Next(frequency * vibrato) + 0.18 * second.Next(2.0 * frequency * vibrato);
    const double air = 0.25 * breathBand.Process(breath.Next(0));
    return 0.55 * velocity * envelope.Level(t, held) * (tone + air);
  });
}

Sound Bass(int rate, double frequency, double held, double velocity, double brightness) {
  const Adsr envelope{0.004, 0.2, 0.6, 0.08};
  Oscillator saw(Waveform::Saw, rate);
  Oscillator sub(Waveform::Sine, rate);
  ResonantFilter filter(ResonantFilter::Mode::LowPass, rate, 400.0, 1.4);
  return Sound::Generate(rate, envelope.Length(held), [&](double t) {
    // The filter closes after the attack, which gives the pluck: at full brightness the cutoff
    // falls from 2280 Hz towards 380, at zero from 680 towards 180.
    filter.setCutoff(180.0 + (500.0 + 1400.0 * brightness) * Decay(t, 0.12) + 200.0 * brightness);
    const double raw = 0.7 * saw.Next(frequency) + 0.5 * sub.Next(frequency);
    return 0.6 * velocity * envelope.Level(t, held) * filter.Process(raw);
  });
}

Sound Pad(int rate, double frequency, double held, double velocity) {
  const Adsr envelope{0.35, 0.5, 0.8, 0.6};
  Oscillator low(Waveform::Saw, rate);
  Oscillator middle(Waveform::Saw, rate);
  Oscillator high(Waveform::Saw, rate);
  // The saws start at different phases so their edges don't line up into one spike at the onset.
  low.setPhase(0.1);
  high.setPhase(0.6);
  ResonantFilter filter(ResonantFilter::Mode::LowPass, rate, 1100.0, 0.8);
  return Sound::Generate(rate, envelope.Length(held), [&](double t) {
    // Detuning by 0.4% to each side thickens the sound; at 220 Hz the outer saws are 0.88 Hz off
    // the middle one.
    const double raw = low.Next(frequency * 0.996) + middle.Next(frequency) + high.Next(frequency * 1.004);
    return 0.2 * velocity * envelope.Level(t, held) * filter.Process(raw);
  });
}

Sound Kick(int rate, double velocity) {
  double phase = 0;
  return Sound::Generate(rate, 0.4, [&](double t) {
    // The phase is summed step by step because the pitch is moving, from 155 Hz down towards 45.
    // Computing it as pitch times time would bend the sweep.
    phase += kTwoPi * (45.0 + 110.0 * Decay(t, 0.03)) / rate;
    const double click = t < 0.003 ? 0.4 * (1.0 - t / 0.003) : 0.0;
    return velocity * (std::sin(phase) * Decay(t, 0.16) + click);
  });
}

Sound Snare(int rate, double velocity, std::uint64_t seed) {
  Oscillator tone(Waveform::Sine, rate);
  Oscillator noise(Waveform::Noise, rate, seed);
  // Keeps the rattle's noise out of the low range where the 185 Hz body sits.
  OnePoleHighPass highPass(rate, 1500.0);
  return Sound::Generate(rate, 0.3, [&](double t) {
    const double body = 0.5 * tone.Next(185.0) * Decay(t, 0.05);
    const double rattle = 0.8 * highPass.Process(noise.Next(0)) * Decay(t, 0.08);
    return velocity * (body + rattle);
  });
}

Sound HiHat(int rate, double velocity, bool open, std::uint64_t seed) {
  Oscillator noise(Waveform::Noise, rate, seed);
  ResonantFilter highPass(ResonantFilter::Mode::HighPass, rate, 7000.0, 0.9);
  // Open and closed hats share the same noise and filter; only the decay and length differ. The
  // closed one is cut after 0.12 s, nearly five decay times, when under 1% is left.
  const double tau = open ? 0.15 : 0.025;
  return Sound::Generate(rate, open ? 0.5 : 0.12,
                         [&](double t) { return 0.5 * velocity * highPass.Process(noise.Next(0)) * Decay(t, tau); });
}

Sound Taiko(int rate, double velocity, std::uint64_t seed) {
  double phase = 0;
  Oscillator noise(Waveform::Noise, rate, seed);
  OnePoleLowPass thump(rate, 400.0);
  return Sound::Generate(rate, 0.9, [&](double t) {
    // Falls from 110 to 70 Hz, more slowly and over a smaller range than Kick, so the drum keeps a
    // pitch.
    phase += kTwoPi * (70.0 + 40.0 * Decay(t, 0.05)) / rate;
    const double skin = 0.8 * thump.Process(noise.Next(0)) * Decay(t, 0.04);
    return velocity * (std::sin(phase) * Decay(t, 0.3) + skin);
  });
}

Sound Shaker(int rate, double velocity, std::uint64_t seed) {
  Oscillator noise(Waveform::Noise, rate, seed);
  ResonantFilter band(ResonantFilter::Mode::BandPass, rate, 6000.0, 1.0);
  return Sound::Generate(rate, 0.09, [&](double t) {
    // The 20 ms rise makes the grains swell in rather than strike.
    return 0.6 * velocity * band.Process(noise.Next(0)) * Rise(t, 0.0, 0.02) * Decay(t, 0.03);
  });
}

Sound Crash(int rate, double velocity, std::uint64_t seed) {
  // Metallic: a few square waves at inharmonic ratios plus bright noise.
  static constexpr double kRatios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  // Each partial has its own oscillator because each must keep its own phase.
  std::vector<Oscillator> partials;
  for (std::size_t i = 0; i < std::size(kRatios); ++i) partials.emplace_back(Waveform::Square, rate);
  Oscillator noise(Waveform::Noise, rate, seed);
  ResonantFilter highPass(ResonantFilter::Mode::HighPass, rate, 5000.0, 0.8);
  return Sound::Generate(rate, 1.6, [&](double t) {
    double metal = 0;
    for (std::size_t i = 0; i < partials.size(); ++i) metal += partials[i].Next(420.0 * kRatios[i]);
    // The high pass works on the sum, so it also strips the low parts of the squares. Their
    // fundamentals lie between 420 and 904 Hz, well under the cutoff, and mostly the clashing
    // overtones remain.
    const double value = highPass.Process(0.15 * metal + noise.Next(0));
    return 0.4 * velocity * value * Decay(t, 0.45);
  });
}

}  // namespace synth
