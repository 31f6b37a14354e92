// Ambiences that loop without a seam: made a little longer than the loop and blended end into start.
#include <cmath>

#include "tools/synth/Effects.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundKit.h"

namespace synth::effects {
namespace {

// Seconds of overlap between end and start. Each loop is generated this much longer than its
// nominal length, and Loop blends the same amount, so the two uses must stay equal: 8.5 s of
// material for an 8 s loop.
constexpr double kBlend = 0.5;

std::uint64_t Seed(std::uint64_t base, int variant) { return base * 100 + static_cast<std::uint64_t>(variant); }

// Slow sines at unrelated rates move the band and the level, so the gusts don't fall into a plain
// rhythm. The centre stays within 0.5 to 1.5 times its nominal value, 225 to 675 Hz for a centre
// of 450.
Sound Wind(double seconds, double centre, double level, std::uint64_t seed) {
  return FilteredNoise(
      seconds, ResonantFilter::Mode::BandPass,
      [=](double t) { return centre * (1.0 + 0.35 * std::sin(0.9 * t) + 0.15 * std::sin(2.3 * t + 1.0)); }, 0.9,
      [=](double t) { return level * (0.7 + 0.3 * std::sin(0.6 * t + 0.5)); }, seed);
}

Sound Bird(double pitch, int notes, std::uint64_t seed) {
  Rng rng(seed);
  Sound sound(kRate, 0.0);
  double at = 0.0;
  for (int i = 0; i < notes; ++i) {
    const double from = pitch * rng.Uniform(0.9, 1.1);
    // The end pitch is a factor of at least 1.2 above the start, so each note is an upward chirp.
    const double to = from * rng.Uniform(1.2, 1.6);
    const double length = rng.Uniform(0.05, 0.09);
    sound.Mix(Tone(Waveform::Sine, length, Glide(from, to, length),
                   [length](double t) { return Rise(t, 0.0, 0.01) * (1.0 - Rise(t, length * 0.6, length)); }),
              at);
    at += length + rng.Uniform(0.02, 0.06);
  }
  return sound;
}

Sound Cricket(double seconds, double pitch, double period, double offset) {
  // Pulses of three chirps, period seconds apart.
  Oscillator carrier(Waveform::Sine, kRate);
  // The carrier runs on even while the gate is closed, so its phase stays continuous from one
  // pulse to the next.
  return Sound::Generate(kRate, seconds, [&](double t) {
    // Folds time into the current pulse; the offset shifts where in the pulse the sound begins.
    const double local = std::fmod(t + offset, period);
    double gate = 0.0;
    for (int chirp = 0; chirp < 3; ++chirp) {
      const double start = chirp * 0.035;
      // Chirps open at 0, 35 and 70 ms and last 22 ms each, so the last closes at 92 ms. The
      // period has to be longer than that or the pulse is cut.
      gate += Rise(local, start, start + 0.006) * (1.0 - Rise(local, start + 0.014, start + 0.022));
    }
    return 0.3 * gate * carrier.Next(pitch);
  });
}

// Roar scales the rumble and the hiss but not the crackle, which is set by its own rate. The
// layers take three consecutive seeds.
Sound Fire(double seconds, double roar, double crackleRate, std::uint64_t seed) {
  Sound sound = Rumble(
      seconds, 250.0, [=](double t) { return roar * (0.8 + 0.2 * std::sin(2.1 * t) * std::sin(0.7 * t)); }, seed);
  sound.Mix(FilteredNoise(
                seconds, ResonantFilter::Mode::BandPass, [](double t) { return 900.0 + 300.0 * std::sin(1.3 * t); },
                0.8, [=](double) { return 0.15 * roar; }, seed + 1),
            0.0);
  sound.Mix(Crackle(seconds, crackleRate, 0.01, 0.8, seed + 2), 0.0, 0.7);
  return sound;
}

Sound Loop(Sound sound) {
  sound.MakeLoop(kBlend);
  return sound;
}

}  // namespace

Sound DayAmbience() {
  const double seconds = 8.0 + kBlend;
  Sound sound = Wind(seconds, 450.0, 0.35, 401);
  Rng rng(402);
  for (int i = 0; i < 6; ++i) {
    sound.Mix(Bird(rng.Uniform(2600.0, 4200.0), 2 + rng.Below(4), 403 + static_cast<std::uint64_t>(i)),
              rng.Uniform(0.2, seconds - 1.0), rng.Uniform(0.2, 0.45));
  }
  // Holds the bed at exactly the length that Loop expects, whatever the mixed-in birds add.
  sound.Resize(seconds);
  return Loop(sound);
}

Sound NightAmbience() {
  const double seconds = 8.0 + kBlend;
  Sound sound = Wind(seconds, 260.0, 0.3, 411);
  // The three crickets differ in pitch, period and offset, so their pulses drift against each
  // other instead of chirping in step.
  sound.Mix(Cricket(seconds, 4400.0, 0.5, 0.0), 0.0, 0.5);
  sound.Mix(Cricket(seconds, 4700.0, 0.62, 0.21), 0.0, 0.35);
  sound.Mix(Cricket(seconds, 4100.0, 0.8, 0.43), 0.0, 0.25);
  return Loop(sound);
}

Sound Smouldering() {
  const double seconds = 6.0 + kBlend;
  Sound sound = FilteredNoise(
      seconds, ResonantFilter::Mode::HighPass, Constant(2500.0), 0.7,
      [](double t) { return 0.25 * (0.8 + 0.2 * std::sin(1.1 * t)); }, 421);
  sound.Mix(Crackle(seconds, 6.0, 0.008, 0.6, 422), 0.0, 0.6);
  sound.Mix(Rumble(seconds, 150.0, Constant(0.3), 423), 0.0);
  return Loop(sound);
}

Sound EruptionFlames() { return Loop(Fire(6.0 + kBlend, 1.0, 30.0, 431)); }

// Levels 0, 1 and 2 give a roar of 0.4, 0.7 and 1.0 with crackle rates of 8, 20 and 32.
Sound BurningAmbience(int level) {
  return Loop(Fire(6.0 + kBlend, 0.4 + 0.3 * level, 8.0 + 12.0 * level, Seed(441, level)));
}

}  // namespace synth::effects
