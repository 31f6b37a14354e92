// Impacts, breakage, explosions, weather and the gong: noise bodies and struck resonances.
#include <cmath>
#include <vector>

#include "tools/synth/Effects.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundKit.h"

namespace synth::effects {
namespace {

// Gives each noise layer its own block of 100 seeds, so layers of one sound don't share noise:
// Seed(11, 2) is 1102 and Seed(12, 2) is 1202. A variant of 100 or more would run into the next
// base's block.
std::uint64_t Seed(std::uint64_t base, int variant) { return base * 100 + static_cast<std::uint64_t>(variant); }

// Many small hard bits landing: short bright resonant ticks, dense at first and thinning out.
Sound Debris(double seconds, int count, double pitch, std::uint64_t seed) {
  Sound sound(kRate, seconds);
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // The power bunches the start times near zero: a draw of 0.5 becomes 0.5^2.2 = 0.22, then 0.17
    // of the length after the 0.8, which also leaves the last fifth for the tail.
    const double at = seconds * std::pow(rng.Uniform(), 2.2) * 0.8;
    const double frequency = pitch * rng.Uniform(0.6, 2.2);
    const double length = rng.Uniform(0.01, 0.04);
    const Sound bit = FilteredNoise(
        length, ResonantFilter::Mode::BandPass, Constant(frequency), 6.0,
        [length](double t) { return 3.0 * Decay(t, length / 4.0); }, seed + 1000 + static_cast<std::uint64_t>(i));
    // Later bits are quieter as well as sparser: one landing halfway through has its random gain
    // halved.
    sound.Mix(bit, at, rng.Uniform(0.2, 1.0) * (1.0 - at / seconds));
  }
  sound.Resize(seconds);
  return sound;
}

// A deep boom: a falling sine, low noise and a bright crack.
Sound Boom(double seconds, double depth, std::uint64_t seed) {
  // Depth scales both ends of the pitch fall: 0.8 gives 56 down to 22.4 Hz. The 3 ms rise keeps
  // the onset from clicking.
  Sound sound = Tone(Waveform::Sine, seconds, Glide(70.0 * depth, 28.0 * depth, seconds * 0.6),
                     [seconds](double t) { return 0.9 * Decay(t, seconds / 5.0) * Rise(t, 0.0, 0.003); });
  sound.Mix(FilteredNoise(
                seconds, ResonantFilter::Mode::LowPass, Glide(3000.0, 120.0, seconds * 0.5), 0.8,
                [seconds](double t) { return 1.3 * Decay(t, seconds / 6.0); }, seed),
            0.0);
  sound.Mix(FilteredNoise(
                0.08, ResonantFilter::Mode::HighPass, Constant(1500), 0.7, [](double t) { return Decay(t, 0.015); },
                seed + 1),
            0.0, 0.7);
  // Driven after the layers are mixed, so sine, noise and crack saturate together as one boom.
  // Driving them separately would leave them sounding like three sounds.
  sound.Apply([](double x) { return Drive(x, 1.5); });
  return sound;
}

}  // namespace

// Works as a source and a resonator: irregular impulses plus a trace of noise feed four band-pass
// filters, whose weighted sum is the creak. The callback keeps state in the random source, the
// filters and the next slip time, so it relies on being run once per sample with time rising.
Sound StalkCreak(int variant) {
  // Stick-slip friction: a train of impulses, its rate wandering, ringing the stalk's wooden modes.
  const double seconds = 0.45 + 0.08 * variant;
  // Centred on 1.5 so that variants 0 to 3 spread evenly around the nominal modes: 0.82, 0.94,
  // 1.06 and 1.18.
  const double tune = 1.0 + 0.12 * (variant - 1.5);
  Rng rng(Seed(11, variant));
  std::vector<ResonantFilter> modes;
  for (double mode : {380.0, 830.0, 1720.0, 2900.0})
    modes.emplace_back(ResonantFilter::Mode::BandPass, kRate, mode * tune, 14.0);
  static constexpr double kModeLevels[] = {1.0, 0.7, 0.45, 0.2};
  // Starting at zero makes the first sample fire a slip, so the creak has no silent lead-in.
  double nextSlip = 0.0;
  Oscillator grain(Waveform::Noise, kRate, Seed(12, variant));
  return Sound::Generate(kRate, seconds, [&](double t) {
    double impulse = 0.0;
    if (t >= nextSlip) {
      impulse = rng.Uniform(0.6, 1.0);
      // The slip rate climbs from 35 per second to 80 at mid-creak and falls back, before jitter.
      // At 80 the next slip comes 12.5 ms later.
      const double slipRate = 35.0 + 45.0 * std::sin(kPi * t / seconds) + 8.0 * rng.Bipolar();
      // The floor of 10 caps the wait at 0.1 s and keeps the division away from zero.
      nextSlip = t + 1.0 / std::max(slipRate, 10.0);
    }
    // The faint noise keeps the modes sounding a little between slips instead of leaving bare
    // clicks.
    const double excitation = impulse + 0.03 * grain.Next(0);
    double value = 0.0;
    for (std::size_t i = 0; i < modes.size(); ++i) value += kModeLevels[i] * modes[i].Process(excitation);
    return value * Rise(t, 0.0, 0.05) * (1.0 - Rise(t, seconds * 0.6, seconds));
  });
}

// A ringing body, a very short noise tick for the contact and a falling sine for weight. The
// partial ratios are not whole numbers, which makes the ring metallic rather than tonal: variant 0
// sounds at about 520, 1435, 2808 and 4644 Hz.
Sound HatImpact(int variant) {
  const double fundamental = 520.0 + 90.0 * variant;
  Sound sound =
      Metal(0.9, fundamental, {{1.0, 1.0, 0.35}, {2.76, 0.6, 0.22}, {5.40, 0.4, 0.12}, {8.93, 0.25, 0.07}}, 0.0);
  sound.Mix(FilteredNoise(
                0.03, ResonantFilter::Mode::HighPass, Constant(2500), 0.7, [](double t) { return Decay(t, 0.006); },
                Seed(21, variant)),
            0.0, 0.8);
  sound.Mix(Tone(Waveform::Sine, 0.15, Glide(200, 90, 0.1), [](double t) { return 0.6 * Decay(t, 0.04); }), 0.0);
  return sound;
}

Sound RockShatter(int variant) {
  const double seconds = 0.8 + 0.1 * variant;
  Sound sound = FilteredNoise(
      seconds, ResonantFilter::Mode::LowPass, Glide(5000.0, 300.0, 0.3), 0.9,
      [](double t) { return 1.2 * Decay(t, 0.06); }, Seed(31, variant));
  sound.Mix(Tone(Waveform::Sine, 0.25, Glide(140.0 + 20.0 * variant, 55.0, 0.2),
                 [](double t) { return 0.8 * Decay(t, 0.06); }),
            0.0);
  // Higher variants break into more and brighter pieces: variant 2 scatters 60 bits around 3300
  // Hz, tuned from 1980 to 7260 Hz. The 20 ms delay lets the blow be heard first.
  sound.Mix(Debris(seconds, 40 + 10 * variant, 2500.0 + 400.0 * variant, Seed(32, variant)), 0.02, 0.7);
  return sound;
}

Sound Explosion(int variant) {
  const double seconds = 2.2 + 0.2 * variant;
  // Each variant is deeper than the last. The depth reaches zero at variant 10, so the variant has
  // to stay below that for the boom to have a pitch.
  Sound sound = Boom(seconds, 1.0 - 0.1 * variant, Seed(41, variant));
  sound.Mix(Debris(seconds, 50, 1800.0, Seed(42, variant)), 0.15, 0.45);
  // The fade comes after the debris is mixed in, so it covers both layers at the end.
  sound.FadeOut(0.3);
  return sound;
}

// The start pitch drops 15 Hz per variant towards a fixed 80 Hz. From variant 7 on it would start
// at 75 Hz or less, and the thud would rise instead of fall.
Sound DeathThud(int variant) {
  Sound sound =
      Tone(Waveform::Sine, 0.3, Glide(180.0 - 15.0 * variant, 80.0, 0.2), [](double t) { return Decay(t, 0.07); });
  sound.Mix(FilteredNoise(
                0.05, ResonantFilter::Mode::BandPass, Constant(900.0 + 200.0 * variant), 3.0,
                [](double t) { return 2.0 * Decay(t, 0.01); }, Seed(51, variant)),
            0.0);
  // A cartoon fall after the knock.
  sound.Mix(Tone(Waveform::Triangle, 0.7, Glide(1300.0 - 100.0 * variant, 260.0, 0.7),
                 [](double t) { return 0.3 * Rise(t, 0.0, 0.03) * (1.0 - Rise(t, 0.5, 0.7)); }),
            0.15);
  return sound;
}

// Three stages overlap: a sharp high crack, a falling low-pass tear 10 ms later, and the long roll
// under both.
Sound Thunder(int variant) {
  const double seconds = 3.2 + 0.4 * variant;
  Sound sound = FilteredNoise(
      0.25, ResonantFilter::Mode::HighPass, Constant(1800), 0.7, [](double t) { return 1.5 * Decay(t, 0.04); },
      Seed(61, variant));
  sound.Mix(FilteredNoise(
                0.6, ResonantFilter::Mode::LowPass, Glide(4000, 400, 0.5), 0.7,
                [](double t) { return 1.2 * Decay(t, 0.15); }, Seed(62, variant)),
            0.01);
  // The roll: a few swells of low noise.
  Rng rng(Seed(63, variant));
  // The swell times are drawn once, ahead of the envelope, so that the envelope stays a plain
  // function of time. Drawing them inside it would give new swells on each call.
  std::vector<double> swells;
  // Centres stop at 60% of the length, before the final fade begins at 70%. For variant 0 that
  // means swells between 0.2 and 1.92 s and a fade from 2.24 s.
  for (int i = 0; i < 4; ++i) swells.push_back(rng.Uniform(0.2, seconds * 0.6));
  sound.Mix(Rumble(
                seconds, 160.0,
                [=](double t) {
                  double level = 0.25 * Decay(t, seconds / 2.5);
                  // Each swell is a bell curve that adds 0.5 at its centre and about 0.18 at 0.35
                  // s to either side. Swells that fall close together add up to a louder peal.
                  for (double at : swells) level += 0.5 * std::exp(-std::pow((t - at) / 0.35, 2.0));
                  return level * (1.0 - Rise(t, seconds * 0.7, seconds));
                },
                Seed(64, variant)),
            0.05, 1.2);
  return sound;
}

Sound CloudsArrive() {
  const double seconds = 3.5;
  Sound sound = Rumble(
      seconds, 140.0, [seconds](double t) { return 0.9 * Rise(t, 0.0, 1.2) * (1.0 - Rise(t, 2.2, seconds)); }, 71);
  // Wind over the rumble, its band sweeping between 200 and 800 Hz about once in the whole sound.
  // It fades in more slowly than the rumble and starts to fade out sooner.
  sound.Mix(FilteredNoise(
                seconds, ResonantFilter::Mode::BandPass, [](double t) { return 500.0 + 300.0 * std::sin(1.7 * t); },
                1.5, [seconds](double t) { return 0.5 * Rise(t, 0.0, 1.5) * (1.0 - Rise(t, 2.0, seconds)); }, 72),
            0.0);
  return sound;
}

// MonkeyKing ends on variant 2 of this sound, so a change here is heard there too. In variant 0
// the lowest pair lies at 95 and 95.38 Hz, which beats about once every 2.6 s.
Sound Gong(int variant) {
  const double fundamental = 95.0 + 20.0 * variant;
  // Gong partials come in slightly detuned pairs, which gives the slow shimmer.
  const std::vector<Partial> partials = {
      {1.0, 1.0, 2.6},  {1.004, 0.6, 2.4}, {1.52, 0.7, 2.0}, {2.0, 0.55, 1.8}, {2.43, 0.5, 1.5},  {2.435, 0.35, 1.5},
      {2.94, 0.4, 1.2}, {3.5, 0.35, 1.0},  {4.2, 0.3, 0.8},  {5.1, 0.22, 0.6}, {6.3, 0.15, 0.45}, {7.7, 0.1, 0.3},
  };
  Sound sound = Metal(4.0, fundamental, partials, 0.35);
  sound.Mix(FilteredNoise(
                0.05, ResonantFilter::Mode::LowPass, Constant(600), 0.7, [](double t) { return 2.0 * Decay(t, 0.012); },
                Seed(81, variant)),
            0.0);
  sound.FadeOut(0.4);
  return sound;
}

Sound LeafIgnite() {
  // The low pass opens from 300 to 4000 Hz while the level swells, so the noise brightens as the
  // flame catches.
  Sound sound = FilteredNoise(
      1.0, ResonantFilter::Mode::LowPass, Glide(300, 4000, 0.4), 1.2,
      [](double t) { return Rise(t, 0.0, 0.15) * Decay(t, 0.35); }, 91);
  sound.Mix(Crackle(1.0, 60.0, 0.008, 0.7, 92), 0.05, 0.5);
  return sound;
}

Sound LeafPop() {
  // A depth of 1.8 lifts the boom to 126 Hz falling to about 50 Hz, which with the short length
  // makes it a pop.
  Sound sound = Boom(0.6, 1.8, 93);
  sound.Mix(Crackle(0.4, 80.0, 0.006, 1.0, 94), 0.02, 0.4);
  return sound;
}

Sound Eruption(int stage) {
  const double seconds = 2.5 + 0.8 * stage;
  Sound sound = Rumble(
      seconds, 90.0 + 30.0 * stage,
      [=](double t) { return (0.6 + 0.2 * stage) * Rise(t, 0.0, 0.6) * (1.0 - Rise(t, seconds * 0.6, seconds)); },
      Seed(101, stage));
  Rng rng(Seed(102, stage));
  // Stages 0, 1 and 2 throw 1, 3 and 5 blasts, placed at random in the first half so that their
  // tails fall under the rumble.
  for (int blast = 0; blast < 1 + 2 * stage; ++blast) {
    // The stage times ten plus the blast number gives each blast its own noise: the last one of
    // stage 2 uses Seed(103, 24), which is 10324.
    sound.Mix(Boom(1.5, 0.8 + 0.3 * rng.Uniform(), Seed(103, stage * 10 + blast)), rng.Uniform(0.2, seconds * 0.5),
              0.4 + 0.2 * stage);
  }
  sound.Mix(Crackle(seconds, 10.0 + 25.0 * stage, 0.02, 0.4, Seed(104, stage)), 0.0, 0.3 + 0.1 * stage);
  sound.FadeOut(0.3);
  return sound;
}

}  // namespace synth::effects
