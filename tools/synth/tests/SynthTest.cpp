/*
 * Checks the synthesizer's parts one by one, from oscillators up to the whole catalogue. Most
 * tests render a short sound and compare its crossings, peak or RMS with values worked out by
 * hand, so the limits follow from the chosen frequencies and settings. Sine and FilteredRms supply
 * the test tones and measure filter gain. The last two tests tie the parts together: encoded bytes
 * go through the engine's own decoder, and every catalogue design is rendered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "tools/synth/Catalogue.h"
#include "tools/synth/Echo.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Filter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sequencer.h"
#include "tools/synth/Sound.h"
#include "tools/synth/WavWriter.h"

namespace synth {
namespace {

constexpr int kRate = 22050;

// A period crosses zero twice. Zero counts as positive, so a sample of exactly 0 between two signs
// is not counted twice.
int ZeroCrossings(const Sound& sound) {
  int crossings = 0;
  const auto& s = sound.samples();
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings;
}

Sound Sine(double frequency, double seconds) {
  Oscillator oscillator(Waveform::Sine, kRate);
  return Sound::Generate(kRate, seconds, [&](double) { return oscillator.Next(frequency); });
}

// An unfiltered sine has an RMS of 0.707, so the result divided by that is the filter's gain at
// `frequency`.
double FilteredRms(double frequency, const std::function<double(double)>& filter) {
  Sound sound = Sine(frequency, 0.5);
  sound.Apply(filter);
  // Drops the first 0.1 s (2205 samples), where the filter still reacts to the start or to the
  // tone of an earlier call.
  sound.samples().erase(sound.samples().begin(), sound.samples().begin() + kRate / 10);  // settle
  return sound.Rms();
}

TEST(OscillatorTest, EveryWaveformRunsAtItsFrequencyWithinRange) {
  for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    SCOPED_TRACE(static_cast<int>(waveform));
    Oscillator oscillator(waveform, kRate);
    oscillator.setPhase(0.1);
    const Sound sound = Sound::Generate(kRate, 1.0, [&](double) { return oscillator.Next(441.0); });
    // 441 Hz for one second gives 882 crossings; the tolerance covers the two ends.
    EXPECT_NEAR(ZeroCrossings(sound), 882, 2);
    EXPECT_LE(sound.Peak(), 1.1);
    // The lowest ideal RMS here is 0.577, for saw and triangle; the sine has 0.707 and the square
    // 1.
    EXPECT_GT(sound.Rms(), 0.5);
  }
  Oscillator noise(Waveform::Noise, kRate, 5);
  const Sound hiss = Sound::Generate(kRate, 1.0, [&](double) { return noise.Next(0); });
  // Values spread evenly over -1 to 1 have an RMS of 1 / sqrt(3), about 0.577.
  EXPECT_NEAR(hiss.Rms(), 1.0 / std::sqrt(3.0), 0.02);
  EXPECT_NEAR(NoteFrequency(69), 440.0, 1e-9);
  // Twelve semitones above note 69 is one octave, so the frequency doubles.
  EXPECT_NEAR(NoteFrequency(81), 880.0, 1e-9);
}

TEST(EnvelopeTest, AdsrPassesThroughItsStages) {
  // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. The second argument of Level is
  // how long the note is held.
  const Adsr envelope{0.1, 0.2, 0.5, 0.4};
  EXPECT_DOUBLE_EQ(envelope.Level(0.05, 1.0), 0.5);
  EXPECT_DOUBLE_EQ(envelope.Level(0.1, 1.0), 1.0);
  // Halfway through the decay from 1 to 0.5.
  EXPECT_DOUBLE_EQ(envelope.Level(0.2, 1.0), 0.75);
  EXPECT_DOUBLE_EQ(envelope.Level(0.6, 1.0), 0.5);
  // Halfway through the release, which falls from 0.5 to 0 between 1.0 and 1.4 s.
  EXPECT_DOUBLE_EQ(envelope.Level(1.2, 1.0), 0.25);
  EXPECT_DOUBLE_EQ(envelope.Level(1.5, 1.0), 0.0);
  // Released during the attack: falls from the level reached, not from the sustain.
  EXPECT_DOUBLE_EQ(envelope.Level(0.05, 0.05), 0.5);
  // Let go at 0.05 s with level 0.5; 0.2 s later half of the release has passed, which leaves
  // 0.25.
  EXPECT_DOUBLE_EQ(envelope.Level(0.25, 0.05), 0.25);
  EXPECT_DOUBLE_EQ(envelope.Length(1.0), 1.4);
}

TEST(FilterTest, PassBandsAndResonance) {
  OnePoleLowPass low(kRate, 500);
  OnePoleHighPass high(kRate, 300);
  const double lowPassesBass = FilteredRms(100, [&](double x) { return low.Process(x); });
  const double lowCutsTreble = FilteredRms(6000, [&](double x) { return low.Process(x); });
  EXPECT_GT(lowPassesBass, 0.65);
  EXPECT_LT(lowCutsTreble, 0.1);
  EXPECT_LT(FilteredRms(50, [&](double x) { return high.Process(x); }), 0.15);
  EXPECT_GT(FilteredRms(6000, [&](double x) { return high.Process(x); }), 0.6);

  // A resonant band pass answers most at its centre.
  auto band = [](double frequency) {
    // A new filter for each frequency, so no measurement starts with the ringing of another.
    ResonantFilter filter(ResonantFilter::Mode::BandPass, kRate, 1000, 8);
    return FilteredRms(frequency, [&](double x) { return filter.Process(x); });
  };
  // 500 and 2000 Hz lie one octave to either side of the centre.
  EXPECT_GT(band(1000), 4 * band(500));
  EXPECT_GT(band(1000), 4 * band(2000));
  // A resonant low pass boosts its cutoff and stays stable near Nyquist.
  ResonantFilter peaky(ResonantFilter::Mode::LowPass, kRate, 1000, 4);
  // An RMS above 2.0 from a sine of 0.707 means a gain of more than 2.8 at the cutoff.
  EXPECT_GT(FilteredRms(1000, [&](double x) { return peaky.Process(x); }), 2.0);
  // This cutoff is above half the sample rate (11025 Hz), so the filter must cope with a value it
  // cannot reach.
  ResonantFilter edge(ResonantFilter::Mode::LowPass, kRate, 20000, 20);
  EXPECT_TRUE(std::isfinite(FilteredRms(10000, [&](double x) { return edge.Process(x); })));
}

TEST(EchoTest, RepeatsComeLaterAndQuieter) {
  Echo echo(kRate, 0.1, 0.5, 1.0);
  std::vector<double> out;
  // A single impulse goes in, so whatever sounds later is an echo.
  for (int i = 0; i < kRate / 2; ++i) out.push_back(echo.Process(i == 0 ? 1.0 : 0.0));
  auto loudestNear = [&](int centre) {
    double loudest = 0;
    for (int i = centre - 50; i < centre + 200; ++i)
      loudest = std::max(loudest, std::abs(out[static_cast<std::size_t>(i)]));
    return loudest;
  };
  const int delay = kRate / 10;
  EXPECT_DOUBLE_EQ(out[0], 1.0);
  // Exactly zero, since nothing may sound between the impulse and the first repeat at 2205
  // samples.
  EXPECT_EQ(out[static_cast<std::size_t>(delay / 2)], 0.0);
  EXPECT_GT(loudestNear(delay), 0.05);
  EXPECT_GT(loudestNear(delay), 1.5 * loudestNear(2 * delay));
}

TEST(SequencerTest, StepsBecomeNotesAtTheirBeats) {
  // Each token is one step of half a beat. C4 starts at 0 and the dash holds it to length 1; the
  // dot is a rest, so E4 lands on step 3, beat 1.5. The x takes a step without giving a note,
  // which puts Bb3 on step 6, beat 3.
  const std::vector<Note> notes = ParseSteps("C4 - . E4' G#4! x Bb3", 0.5);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].midi, 60);
  EXPECT_DOUBLE_EQ(notes[0].length, 1.0);
  EXPECT_DOUBLE_EQ(notes[1].beat, 1.5);
  EXPECT_DOUBLE_EQ(notes[1].velocity, 0.55);
  EXPECT_EQ(notes[2].midi, 68);
  EXPECT_DOUBLE_EQ(notes[2].velocity, 1.0);
  EXPECT_EQ(notes[3].midi, 58);
  EXPECT_DOUBLE_EQ(notes[3].beat, 3.0);

  // The bar line takes no step: the last x is step 6, and 6 * 0.25 is beat 1.5.
  const std::vector<Note> hits = ParseHits("x.o. | ..x.", 0.25);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_DOUBLE_EQ(hits[1].beat, 0.5);
  EXPECT_DOUBLE_EQ(hits[1].velocity, 0.5);
  EXPECT_DOUBLE_EQ(hits[2].beat, 1.5);

  // At 120 bpm a beat is half a second: a click on beat 3 lands at 1.5 s.
  Sequencer sequencer(kRate, 120);
  sequencer.Add(
      {{3.0, 0.25, 60, 1.0}},
      [](double, double, double) { return Sound::Generate(kRate, 0.01, [](double) { return 1.0; }); }, 0.5);
  const Sound sound = sequencer.Render(4, 0.08);
  // Four beats of 0.5 s plus the 0.08 s tail.
  EXPECT_DOUBLE_EQ(sound.seconds(), 2.08);
  const auto onset = static_cast<std::size_t>(1.5 * kRate);
  // Silence one sample earlier and the full 0.5 gain on the onset pin the start to the exact
  // sample.
  EXPECT_EQ(sound.samples()[onset - 1], 0.0f);
  EXPECT_EQ(sound.samples()[onset], 0.5f);
}

TEST(SoundTest, NormaliseLeavesHeadroomAndLoopsHaveNoSeam) {
  Sound sound = Sine(300, 2.0);
  sound.Scale(3.0);
  sound.Normalize(-1.0);
  EXPECT_NEAR(sound.Peak(), std::pow(10.0, -1.0 / 20.0), 1e-6);
  // Plain scaling by +6 dB would put the peak near 2.
  sound.Normalize(+6.0);  // never above full scale
  EXPECT_LT(sound.Peak(), 1.0);

  // A tone that does not fit a whole number of periods into the loop: the blend hides the seam.
  Sound loop = Sine(301.7, 2.5);
  loop.MakeLoop(0.5);
  // The 0.5 s that were blended into the start are gone from the end.
  EXPECT_DOUBLE_EQ(loop.seconds(), 2.0);
  const auto& s = loop.samples();
  const double step = 2.0 * std::sin(std::numbers::pi * 301.7 / kRate);  // largest change between samples
  // The jump from the last sample back to the first may be no larger than an ordinary step within
  // the tone, about 0.086.
  EXPECT_LE(std::abs(s.front() - s.back()), step * 1.01);

  // Silence has no peak to scale by, and must stay silent rather than turn into NaN.
  Sound silent(kRate, 1.0);
  silent.Normalize(-1.0);
  EXPECT_EQ(silent.Peak(), 0.0);
}

TEST(WavWriterTest, RoundTripsThroughTheEngineDecoder) {
  Sound sound = Sine(440, 0.25);
  // Stays below full scale, so the encoder's clamp does not alter the samples being compared.
  sound.Scale(0.8);
  const std::vector<std::uint8_t> bytes = EncodeWav(sound);
  ASSERT_EQ(bytes.size(), 44 + 2 * sound.samples().size());
  const auto clip = engine::DecodeWav("tone", bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->sampleRate(), kRate);
  EXPECT_EQ(clip->channels(), 1);
  ASSERT_EQ(clip->samples().size(), sound.samples().size());
  for (std::size_t i = 0; i < sound.samples().size(); i += 97) {
    // About two steps of 16 bits, enough for rounding plus a slightly different scale in the
    // decoder.
    EXPECT_NEAR(clip->samples()[i], sound.samples()[i], 1.0 / 16000.0);
  }
}

TEST(CatalogueTest, EveryDesignIsDeterministicAndAudible) {
  const Catalogue catalogue = GameSounds();
  ASSERT_EQ(catalogue.sounds.size(), 29u);
  ASSERT_EQ(catalogue.groups.size(), 13u);
  for (const auto* entries : {&catalogue.sounds, &catalogue.groups}) {
    for (std::size_t i = 0; i < entries->size(); ++i) {
      const CatalogueEntry& entry = (*entries)[i];
      SCOPED_TRACE(entry.id);
      // The value must equal the position in the list, so inserting or reordering entries has to
      // keep both in step.
      EXPECT_EQ(entry.value, static_cast<int>(i));
      // Spot-check determinism on the first variant of each; the rest only for being audible.
      const Sound first = entry.variants[0]();
      // The samples must match bit for bit, so a design may not keep random state from one call to
      // the next.
      EXPECT_EQ(first.samples(), entry.variants[0]().samples());
      for (const auto& make : entry.variants) {
        const Sound sound = make();
        EXPECT_GT(sound.seconds(), 0.04);
        // Lower than the generator's own limit of 0.01, because the designs are measured here
        // before Normalize.
        EXPECT_GT(sound.Rms(), 1e-3);
        EXPECT_TRUE(std::isfinite(sound.Peak()));
      }
    }
  }
  EXPECT_EQ(VariantFileName("ROCK_DESTROYED", 1), "rock_destroyed_b.wav");
}

}  // namespace
}  // namespace synth
