// Interface sounds and power-ups: bright, short, pitched.
#include <cmath>

#include "tools/synth/Echo.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/SoundKit.h"

namespace synth::effects {
namespace {

// Plays note numbers as bells, each starting `spacing` seconds after the one before. The bells
// ring far longer than the spacing, so they pile up into a chord: four notes at 0.07 s start
// within 0.21 s, while each rings for 1.4 s. An empty list gives an empty sound.
Sound Chime(const std::vector<double>& notes, double spacing, double velocity) {
  Sound sound(kRate, 0.0);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    sound.Mix(Bell(kRate, NoteFrequency(notes[i]), 0.2, velocity), spacing * static_cast<double>(i));
  }
  return sound;
}

// The sine holds the tone and the square only brightens the attack, since it decays while the sine
// stays level. `seconds` should be well above 0.034, the sum of the fade-in and fade-out.
Sound Beep(double frequency, double seconds, double brightness) {
  Sound sound = Tone(Waveform::Sine, seconds, Constant(frequency),
                     [seconds](double t) { return Rise(t, 0.0, 0.004) * (1.0 - Rise(t, seconds - 0.03, seconds)); });
  sound.Mix(Tone(Waveform::Square, seconds, Constant(frequency),
                 [=](double t) { return brightness * Rise(t, 0.0, 0.004) * Decay(t, seconds / 3.0); }),
            0.0);
  return sound;
}

}  // namespace

Sound UiClick(int variant) {
  const double pitch = 1100.0 + 250.0 * variant;
  // With a 12 ms decay the level is down to about 0.7% at 60 ms, so the tone can stop there
  // without an audible cut.
  Sound sound = Tone(Waveform::Sine, 0.06, Glide(pitch, pitch * 0.6, 0.05), [](double t) { return Decay(t, 0.012); });
  sound.Mix(FilteredNoise(
                0.01, ResonantFilter::Mode::HighPass, Constant(3000), 0.7, [](double t) { return Decay(t, 0.002); },
                40 + static_cast<std::uint64_t>(variant)),
            0.0, 0.5);
  return sound;
}

Sound Coin() {
  // One oscillator plays both notes, so its phase runs on through the change of pitch and the jump
  // makes no click.
  Oscillator square(Waveform::Square, kRate);
  square.setPulseWidth(0.5);
  return Sound::Generate(kRate, 0.5, [&](double t) {
    const double frequency = t < 0.075 ? NoteFrequency(83) : NoteFrequency(88);  // B5 then E6
    // The decay starts at the second note, and it starts from 1, so the level is continuous across
    // the switch at 0.075 s.
    const double level = t < 0.075 ? 1.0 : Decay(t - 0.075, 0.12);
    return 0.5 * level * square.Next(frequency) * Rise(t, 0.0, 0.002);
  });
}

Sound CountdownNumber() { return Beep(880.0, 0.18, 0.25); }

// Three beeps stacked: the main tone, a fourth above it and an octave below, the added ones
// quieter.
Sound CountdownGo() {
  Sound sound = Beep(1318.5, 0.5, 0.3);
  sound.Mix(Beep(1760.0, 0.5, 0.2), 0.0, 0.6);
  sound.Mix(Beep(659.25, 0.5, 0.1), 0.0, 0.5);
  return sound;
}

// A rising C major arpeggio. TriggerPickUp plays the same figure an octave higher and faster.
Sound SoundActive() { return Chime({72, 76, 79, 84}, 0.07, 0.8); }

Sound TriggerPickUp() {
  Sound sound = Chime({84, 88, 91, 96}, 0.045, 0.7);
  sound.Mix(FilteredNoise(
                0.4, ResonantFilter::Mode::HighPass, Glide(4000, 8000, 0.4), 0.8,
                [](double t) { return 0.15 * Decay(t, 0.12); }, 77),
            0.0);
  return sound;
}

Sound PandaShrink() {
  // The pitch falls by equal ratios: 900 Hz at the start, about 402 at 0.25 s and 180 at 0.5 s,
  // with a 4% wobble on top.
  Sound sound = Tone(
      Waveform::Square, 0.55,
      [](double t) { return 900.0 * std::pow(0.2, t / 0.5) * (1.0 + 0.04 * std::sin(40.0 * t)); },
      [](double t) { return 0.4 * Rise(t, 0.0, 0.01) * (1.0 - Rise(t, 0.4, 0.55)); });
  ResonantFilter soften(ResonantFilter::Mode::LowPass, kRate, 2500, 0.9);
  // Filtered before the bell is mixed in, so only the square is softened. The filter is captured
  // by reference because it carries state from sample to sample.
  sound.Apply([&](double x) { return soften.Process(x); });
  sound.Mix(Bell(kRate, NoteFrequency(67), 0.1, 0.5), 0.45);
  return sound;
}

// The mirror of PandaShrink: the pitch climbs from 180 to 900 Hz in 0.5 s, and the closing bell
// sits an octave higher.
Sound PandaGrow() {
  Sound sound = Tone(
      Waveform::Square, 0.55,
      [](double t) { return 180.0 * std::pow(5.0, t / 0.5) * (1.0 + 0.04 * std::sin(40.0 * t)); },
      [](double t) { return 0.4 * Rise(t, 0.0, 0.01) * (1.0 - Rise(t, 0.4, 0.55)); });
  ResonantFilter soften(ResonantFilter::Mode::LowPass, kRate, 2500, 0.9);
  sound.Apply([&](double x) { return soften.Process(x); });
  sound.Mix(Bell(kRate, NoteFrequency(79), 0.1, 0.5), 0.45);
  return sound;
}

Sound EarnHat(int variant) {
  static constexpr double kRoots[] = {72, 74, 76};
  // Variants repeat after three, so 3 sounds at the root of 0. The variant must not be negative,
  // since the remainder would then index before the array.
  const double root = kRoots[variant % 3];
  Sound sound = Tone(Waveform::Triangle, 0.5, Glide(NoteFrequency(root - 12), NoteFrequency(root + 12), 0.35),
                     [](double t) { return 0.35 * Rise(t, 0.0, 0.02) * (1.0 - Rise(t, 0.35, 0.5)); });
  sound.Mix(Chime({root, root + 4, root + 7, root + 12}, 0.06, 0.6), 0.3);
  Echo echo(kRate, 0.09, 0.35, 0.4);
  // The last bell starts at 0.48 s and rings for 1.4 s, to 1.88 s, so this sets a shorter length
  // of 1.4 s. It comes before the echo, which then works within that length.
  sound.Resize(1.4);
  sound.Apply([&](double x) { return echo.Process(x); });
  return sound;
}

// Four layers with seeds ten apart (300, 310, 320 for the noisy ones), which keeps them distinct
// for variants 0 to 9. The sweep, the whistle and the rumble last the whole flight; the crackle
// stops after 70%.
Sound RocketLaunch(int variant) {
  const double seconds = 1.3 + 0.15 * variant;
  Sound sound = FilteredNoise(
      seconds, ResonantFilter::Mode::BandPass, Glide(350.0 + 50.0 * variant, 2600.0, seconds), 1.8,
      [seconds](double t) { return 1.2 * Rise(t, 0.0, 0.08) * (1.0 - Rise(t, seconds * 0.6, seconds)); },
      300 + static_cast<std::uint64_t>(variant));
  sound.Mix(Rumble(
                seconds, 120.0, [seconds](double t) { return Decay(t, seconds / 3.0); },
                310 + static_cast<std::uint64_t>(variant)),
            0.0, 0.8);
  sound.Mix(Tone(Waveform::Sine, seconds, Glide(700.0 + 60.0 * variant, 2200.0, seconds),
                 [seconds](double t) { return 0.12 * Rise(t, 0.1, 0.4) * (1.0 - Rise(t, seconds * 0.7, seconds)); }),
            0.0);
  sound.Mix(Crackle(seconds * 0.7, 40.0, 0.01, 0.8, 320 + static_cast<std::uint64_t>(variant)), 0.0, 0.3);
  return sound;
}

Sound LauncherWhoosh() {
  Sound sound = FilteredNoise(
      0.9, ResonantFilter::Mode::BandPass, Glide(300, 3200, 0.8), 2.5,
      [](double t) { return Rise(t, 0.0, 0.25) * (1.0 - Rise(t, 0.5, 0.9)); }, 501);
  // A quiet saw rising two octaves gives the rushing noise a hint of pitch.
  sound.Mix(Tone(Waveform::Saw, 0.9, Glide(180, 720, 0.8),
                 [](double t) { return 0.08 * Rise(t, 0.0, 0.3) * (1.0 - Rise(t, 0.5, 0.9)); }),
            0.0);
  return sound;
}

}  // namespace synth::effects
