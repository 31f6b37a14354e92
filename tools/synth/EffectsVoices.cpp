// Voices: the panda, the rooster and the hidden events' animals, all formant-shaped buzzes.
#include <cmath>
#include <vector>

#include "tools/synth/Effects.h"
#include "tools/synth/Rng.h"
#include "tools/synth/SoundKit.h"

namespace synth::effects {
namespace {

std::uint64_t Seed(std::uint64_t base, int variant) { return base * 100 + static_cast<std::uint64_t>(variant); }

// A syllable of a voice: pitch gliding from..to, one vowel to another, with a smooth envelope.
struct Syllable {
  double length;
  // Both pitches must be above zero, because Say glides by their ratio.
  double pitchFrom;
  double pitchTo;
  Vowel vowelFrom;
  Vowel vowelTo;
  double vibrato = 0.0;  // relative depth at 6 Hz
};

// Turns a syllable into pitch, vowel and level curves over time and hands them to Voice. The
// curves copy the syllable, so a temporary may be passed.
Sound Say(const Syllable& syllable, double breath, double roughness, std::uint64_t seed) {
  const double length = syllable.length;
  VoiceShape shape;
  shape.pitch = [=](double t) {
    const double glide =
        syllable.pitchFrom * std::pow(syllable.pitchTo / syllable.pitchFrom, std::min(t / length, 1.0));
    return glide * (1.0 + syllable.vibrato * std::sin(2.0 * kPi * 6.0 * t));
  };
  shape.vowel = [=](double t) { return Blend(syllable.vowelFrom, syllable.vowelTo, t / length); };
  shape.level = [=](double t) {
    // The attack is 30 ms, or a quarter of the length for short syllables: 25 ms for one of 0.1 s,
    // so it is over well before the fade at 70%.
    return Rise(t, 0.0, std::min(0.03, length / 4)) * (1.0 - Rise(t, length * 0.7, length));
  };
  shape.breath = breath;
  shape.roughness = roughness;
  return Voice(length, shape, seed);
}

Sound Quack(double pitch, std::uint64_t seed) {
  // "Waak": a nasal buzz whose pitch drops fast.
  Sound sound = Say({0.16, pitch * 1.15, pitch * 0.8, kVowelU, {900, 1500, 2500}}, 0.15, 0.02, seed);
  // The drive adds overtones to the finished syllable, which makes it harsh and nasal.
  sound.Apply([](double x) { return Drive(x, 2.5); });
  return sound;
}

// Size drives the roughness, the saturation and the rumble together, so a larger dragon is rougher
// as well as heavier. The pitch arches from 0.85 to 1.15 times nominal and back: 95 Hz moves
// between about 81 and 109.
Sound Roar(double seconds, double pitch, double size, std::uint64_t seed) {
  VoiceShape shape;
  shape.pitch = [=](double t) { return pitch * (0.85 + 0.3 * std::sin(kPi * std::min(t / seconds, 1.0))); };
  shape.vowel = [=](double t) { return Blend(kVowelA, kVowelO, t / seconds); };
  shape.level = [=](double t) { return Rise(t, 0.0, seconds * 0.25) * (1.0 - Rise(t, seconds * 0.55, seconds)); };
  shape.breath = 0.8;
  shape.roughness = 0.06 * size;
  Sound sound = Voice(seconds, shape, seed);
  sound.Apply([size](double x) { return Drive(x, 2.0 + size); });
  // The rumble follows the voice's own level curve, so both swell and fade as one body.
  sound.Mix(Rumble(
                seconds, 90.0, [=](double t) { return 0.4 * size * shape.level(t); }, seed + 5),
            0.0);
  return sound;
}

Sound Patter(double seconds, double rate, std::uint64_t seed) {
  // Small quick feet.
  Sound sound(kRate, seconds);
  // Stops 0.05 s before the end so that the last 0.04 s step fits. The rate must be above zero: a
  // negative one would step backwards and never finish.
  for (double at = 0.0; at < seconds - 0.05; at += 1.0 / rate) {
    sound.Mix(Tone(Waveform::Sine, 0.04, Glide(260, 120, 0.03), [](double t) { return 0.5 * Decay(t, 0.01); }), at);
  }
  sound.Mix(Crackle(seconds, rate, 0.01, 0.2, seed), 0.0, 0.2);
  return sound;
}

// Adds to the caller's sound in place. The delay of up to 30% of the spacing makes the quacks
// uneven without letting them start out of order.
void AddQuacks(Sound& sound, int count, double start, double spacing, double pitch, std::uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    sound.Mix(Quack(pitch * rng.Uniform(0.85, 1.25), seed + static_cast<std::uint64_t>(i)),
              start + spacing * i + rng.Uniform(0.0, spacing * 0.3), rng.Uniform(0.6, 1.0));
  }
}

}  // namespace

Sound PandaDeathVoice(int variant) {
  const double pitch = 430.0 + 40.0 * variant;
  Sound sound = Say({0.25, pitch, pitch * 1.1, kVowelO, kVowelA, 0.02}, 0.12, 0.0, Seed(201, variant));
  // The falling cry starts at 0.22 s, while the 0.25 s opening syllable is still fading, so the
  // two join into one voice. For variant 0 the pitch rises from 430 to 473 Hz, then falls from
  // about 452 to 215.
  sound.Mix(Say({0.75, pitch * 1.05, pitch * 0.5, kVowelA, kVowelO, 0.05}, 0.12, 0.01, Seed(202, variant)), 0.22);
  return sound;
}

Sound PandaScared(int variant) {
  const double pitch = 620.0 + 60.0 * variant;
  return Say({0.32, pitch, pitch * 1.35, kVowelI, kVowelE, 0.03}, 0.2, 0.0, Seed(211, variant));
}

Sound Rooster(int variant) {
  // Cock-a-doodle-doo: four quick syllables and a long wavering last one.
  const double pitch = 520.0 + 50.0 * variant;
  const double pace = 1.0 + 0.08 * variant;
  // The pitch steps upward through the first four syllables and peaks at the start of the fifth,
  // which then sinks. Pace stretches the lengths, so higher variants are slower as well as higher.
  const Syllable syllables[] = {
      {0.12 * pace, pitch * 0.9, pitch, kVowelO, kVowelA},
      {0.10 * pace, pitch * 1.05, pitch * 1.1, kVowelA, kVowelA},
      {0.16 * pace, pitch * 1.2, pitch * 1.25, kVowelU, kVowelO},
      {0.13 * pace, pitch * 1.3, pitch * 1.35, kVowelE, kVowelO},
      {0.75 * pace, pitch * 1.45, pitch * 1.1, kVowelO, kVowelU, 0.03},
  };
  Sound sound(kRate, 0.0);
  double at = 0.0;
  for (const Syllable& syllable : syllables) {
    // The start time in milliseconds is added to the seed, giving each syllable its own noise.
    sound.Mix(Say(syllable, 0.2, 0.01, Seed(221, variant) + static_cast<std::uint64_t>(at * 1000)), at);
    // Advancing by 90% of the length overlaps each syllable with the fade of the one before.
    // Variant 0 starts them at 0, 0.108, 0.198, 0.342 and 0.459 s.
    at += syllable.length * 0.9;
  }
  sound.Apply([](double x) { return Drive(x, 1.8); });
  return sound;
}

Sound Duck() {
  Sound sound(kRate, 0.0);
  sound.Mix(Quack(240.0, 301), 0.0);
  sound.Mix(Quack(225.0, 302), 0.28);
  return sound;
}

// The last quack starts by about 2 s and lasts 0.16 s, so the pattering feet outlast the quacking.
Sound DucksChase() {
  Sound sound = Patter(2.4, 14.0, 311);
  AddQuacks(sound, 9, 0.0, 0.24, 250.0, 312);
  return sound;
}

Sound DragonChasesDucks() {
  Sound sound = Roar(1.6, 95.0, 1.0, 321);
  // Higher and closer together than in DucksChase, and starting 0.4 s in, so that the roar is
  // heard first.
  AddQuacks(sound, 8, 0.4, 0.2, 300.0, 322);  // panicked
  sound.Mix(Patter(2.0, 16.0, 323), 0.3, 0.8);
  return sound;
}

Sound BigDragonChase() {
  Sound sound = Roar(2.4, 62.0, 2.0, 331);
  // A second, smaller and higher roar answers before the first has ended.
  sound.Mix(Roar(1.2, 110.0, 0.8, 332), 1.3, 0.7);
  sound.Mix(Rumble(
                3.0, 80.0, [](double t) { return 0.6 * Decay(t, 1.2); }, 333),
            0.0);
  return sound;
}

Sound DucksChaseDragons() {
  Sound sound(kRate, 0.0);
  AddQuacks(sound, 10, 0.0, 0.18, 230.0, 341);
  // The dragons whimper as they flee.
  sound.Mix(Say({0.5, 300, 520, kVowelU, kVowelI, 0.04}, 0.4, 0.03, 342), 0.5, 0.8);
  sound.Mix(Say({0.45, 280, 480, kVowelU, kVowelI, 0.04}, 0.4, 0.03, 343), 1.2, 0.7);
  sound.Mix(Patter(2.0, 15.0, 344), 0.1, 0.7);
  return sound;
}

Sound Tiger() {
  VoiceShape shape;
  const double seconds = 1.6;
  // Rises from 120 to 180 Hz at 0.55 s, returns to 120 at 1.1 s and stays there, since the clamp
  // stops the sine from going negative.
  shape.pitch = [](double t) { return 120.0 + 60.0 * std::sin(kPi * std::min(t / 1.1, 1.0)); };
  shape.vowel = [](double t) { return Blend(kVowelO, kVowelA, t / 0.6); };
  // A growl: the level flutters at about 22 Hz.
  shape.level = [](double t) {
    // The flutter moves the level between 0.4 and 1.0 of the envelope, so the growl never breaks
    // into separate pulses.
    return Rise(t, 0.0, 0.25) * (1.0 - Rise(t, 0.9, 1.6)) * (0.7 + 0.3 * std::sin(2.0 * kPi * 22.0 * t));
  };
  shape.breath = 0.6;
  shape.roughness = 0.05;
  Sound sound = Voice(seconds, shape, 351);
  sound.Apply([](double x) { return Drive(x, 3.0); });
  return sound;
}

Sound MonkeyKing() {
  Sound sound(kRate, 0.0);
  // Carries the running start time through both groups of calls and on to the gong, so changing a
  // step moves what follows.
  double at = 0.0;
  for (int i = 0; i < 4; ++i) {  // hoo hoo hoo hoo, rising
    sound.Mix(Say({0.14, 330.0 + 60.0 * i, 420.0 + 70.0 * i, kVowelU, kVowelO}, 0.15, 0.0,
                  361 + static_cast<std::uint64_t>(i)),
              at);
    // The steps shrink from 0.17 to 0.125 s, so the hoots speed up until the last runs into the
    // first "aah". They take 0.59 s in all, which puts the gong at 1.25 s.
    at += 0.17 - 0.015 * i;
  }
  for (int i = 0; i < 3; ++i) {  // aah aah aah
    sound.Mix(
        Say({0.2, 800.0, 950.0 - 40.0 * i, kVowelA, kVowelE, 0.03}, 0.3, 0.02, 371 + static_cast<std::uint64_t>(i)), at,
        0.9);
    at += 0.22;
  }
  sound.Mix(Gong(2), at, 0.6);
  return sound;
}

Sound Doppelganger() {
  // A springy boing and a sparkle: something is not what it seems.
  Sound sound = Tone(
      Waveform::Triangle, 0.8,
      [](double t) { return 220.0 * (1.0 + 0.35 * std::sin(2.0 * kPi * 9.0 * t) * Decay(t, 0.3)); },
      [](double t) { return 0.6 * Decay(t, 0.25) * Rise(t, 0.0, 0.005); });
  for (int i = 0; i < 5; ++i) {
    // The sparkle walks down in steps of three semitones, from note 96 to 84, while the boing dies
    // away.
    sound.Mix(
        Tone(Waveform::Sine, 0.25, Constant(NoteFrequency(96 - 3 * i)), [](double t) { return 0.2 * Decay(t, 0.06); }),
        0.35 + 0.07 * i);
  }
  return sound;
}

}  // namespace synth::effects
