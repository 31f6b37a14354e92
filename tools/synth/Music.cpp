/*
 * Turns a table of short pieces into finished audio clips. Each plan's chord list sets the number
 * of bars, and separate functions write note lists from it for melody, bass, pads, arpeggio and
 * drums, timed in beats from the start of the clip. A Sequencer plays the lists through
 * instruments into one shared mix, which is cut to length and faded. Intensity picks patterns,
 * optional parts and gains, and the plan's fixed seed drives the melody's random choices, so a
 * plan repeats the same melody on each run.
 */
#include "tools/synth/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "tools/synth/Instruments.h"
#include "tools/synth/Rng.h"
#include "tools/synth/Sequencer.h"

namespace synth {
namespace {

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
// MelodyBar relies on five steps per octave: index 5 of the pool must be the tonic an octave up.
constexpr std::array<int, 5> kMajorPentatonic = {0, 2, 4, 7, 9};
constexpr std::array<int, 5> kMinorPentatonic = {0, 3, 5, 7, 10};

enum class LeadVoice { Pluck, Flute, Bell, Square };

struct TrackPlan {
  const char* key;
  int tonic;  // MIDI note of the key's tonic in the bass octave
  bool minor;
  double bpm;
  // Must not be empty, since bars are looked up modulo its size; one entry makes one bar of four
  // beats.
  std::vector<int> chords;  // scale degree (0-6) of each bar's chord
  double intensity;         // 0 calm .. 1 frantic
  LeadVoice lead;
  std::uint64_t seed;
};

// Row order is playlist order. The key text is only a label; pitch comes from the tonic and the
// minor flag. Chords 0, 4, 5, 3 in C major are rooted on C, G, A and F.
std::vector<TrackPlan> Plans() {
  return {
      {"C major", 48, false, 96, {0, 4, 5, 3}, 0.0, LeadVoice::Pluck, 101},
      {"A minor", 45, true, 100, {0, 5, 2, 6}, 0.1, LeadVoice::Flute, 202},
      {"F major", 41, false, 104, {0, 5, 3, 4}, 0.2, LeadVoice::Pluck, 303},
      {"G major", 43, false, 108, {0, 3, 5, 4}, 0.3, LeadVoice::Bell, 404},
      {"A minor", 45, true, 112, {0, 3, 6, 2}, 0.4, LeadVoice::Flute, 505},
      {"C major", 48, false, 116, {0, 4, 5, 2, 3, 0, 3, 4}, 0.5, LeadVoice::Pluck, 606},
      {"D minor", 50, true, 120, {0, 5, 6, 0, 3, 5, 6, 6}, 0.6, LeadVoice::Square, 707},
      {"A minor", 45, true, 126, {0, 5, 2, 6, 0, 5, 2, 6}, 0.7, LeadVoice::Square, 808},
      {"E minor", 40, true, 132, {0, 5, 2, 6, 3, 5, 6, 6}, 0.85, LeadVoice::Square, 909},
      {"A minor", 45, true, 138, {0, 3, 6, 2, 0, 5, 3, 6}, 1.0, LeadVoice::Square, 1010},
  };
}

// The key's tonic moved into the octave starting at `low`.
int TonicFrom(const TrackPlan& plan, int low) { return low + ((plan.tonic - low) % 12 + 12) % 12; }

// Semitone offset of a scale degree (any integer; wraps into octaves).
int DegreeOffset(const TrackPlan& plan, int degree) {
  const auto& scale = plan.minor ? kMinor : kMajor;
  // Rounds down for negative degrees, where plain division would round toward zero: -1 gives
  // octave -1 and degree 6, and -7 gives octave -1 and degree 0. Degree 8 in major gives 2 + 12 =
  // 14.
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return scale[static_cast<std::size_t>(degree - 7 * octave)] + 12 * octave;
}

// Builds the triad from every second scale degree and compares modulo 12, so the octave is
// ignored. Degree 4 in major gives 7, 11 and 14, which matches semitones 7, 11 and 2 in whatever
// octave.
bool InChord(const TrackPlan& plan, int chordDegree, int semitone) {
  for (int third = 0; third < 3; ++third) {
    if (((DegreeOffset(plan, chordDegree + 2 * third) - semitone) % 12 + 12) % 12 == 0) return true;
  }
  return false;
}

// The melody's notes: two octaves of the key's pentatonic scale, as semitones above the tonic.
std::vector<int> MelodyPool(const TrackPlan& plan) {
  std::vector<int> pool;
  for (int octave = 0; octave < 2; ++octave) {
    for (int step : plan.minor ? kMinorPentatonic : kMajorPentatonic) pool.push_back(step + 12 * octave);
  }
  // Closes the range on the tonic two octaves up, making eleven entries with the tonic at indexes
  // 0, 5 and 10.
  pool.push_back(24);
  return pool;
}

// Distances count pool positions, not semitones. The random 0 to 1.5 lets a chord tone one
// position further away win at times, but never one two positions further, so the line varies
// without leaping past closer choices. Returns `from` when the pool holds no tone of the chord.
int NearestChordTone(const TrackPlan& plan, const std::vector<int>& pool, int chord, int from, Rng& rng) {
  int best = from;
  double bestScore = 1e9;
  for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
    if (!InChord(plan, chord, pool[static_cast<std::size_t>(i)])) continue;
    const double score = std::abs(i - from) + rng.Uniform(0.0, 1.5);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

// One bar of melody on an eighth-note grid. The rhythm comes from `motif` (bars with the same motif share
// it); chord tones fall on the beats, pentatonic steps between. A cadence bar ends held on the tonic.
std::vector<Note> MelodyBar(const TrackPlan& plan, int bar, int motif, bool cadence, int& index) {
  const std::vector<int> pool = MelodyPool(plan);
  // Two generators keep rhythm and pitch apart: a repeated motif draws the same onsets, while the
  // bar number gives it fresh pitches.
  Rng rhythm(plan.seed * 31 + static_cast<std::uint64_t>(motif));
  Rng pitch(plan.seed * 57 + static_cast<std::uint64_t>(bar));
  const int chord = plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()];
  std::array<bool, 8> onset{};
  for (int step = 0; step < 8; ++step) {
    // Step 0 is certain to sound, so each later rest has a note to lengthen. Other beats run from
    // 0.55 to 0.85 and offbeats from 0.2 to 0.6 as intensity goes from 0 to 1.
    const double chance = step == 0 ? 1.0 : step % 2 == 0 ? 0.55 + 0.3 * plan.intensity : 0.2 + 0.4 * plan.intensity;
    onset[static_cast<std::size_t>(step)] = rhythm.Chance(chance);
  }
  // Clearing steps 5 to 7 lets the note on step 4 grow by three rests, 0.5 + 3 * 0.5 = 2 beats, to
  // fill the rest of the bar.
  if (cadence) {
    for (int step = 5; step < 8; ++step) onset[static_cast<std::size_t>(step)] = false;
    onset[4] = true;
  }
  std::vector<Note> notes;
  const int top = static_cast<int>(pool.size()) - 1;
  for (int step = 0; step < 8; ++step) {
    if (!onset[static_cast<std::size_t>(step)]) {
      if (!notes.empty()) notes.back().length += 0.5;
      continue;
    }
    if (cadence && step == 4) {
      index = pool[static_cast<std::size_t>(index)] >= 12 ? 5 : 0;  // the tonic in the current octave
    } else if (step % 2 == 0) {
      index = NearestChordTone(plan, pool, chord, index, pitch);
    } else {
      static constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2};
      index = std::clamp(index + kMoves[pitch.Below(6)], 0, top);
    }
    const double velocity = step % 2 == 0 ? 0.9 : 0.7;
    const int note = TonicFrom(plan, 60) + pool[static_cast<std::size_t>(index)];
    notes.push_back({bar * 4.0 + step * 0.5, 0.5, static_cast<double>(note), velocity});
  }
  return notes;
}

std::vector<Note> Melody(const TrackPlan& plan, int bars) {
  // Phrases: A B A C (C closes on the tonic); eight bars run A B A C D E A C.
  static constexpr int kMotifs[] = {0, 1, 0, 2, 3, 4, 0, 2};
  std::vector<Note> notes;
  // Starts in the middle of the pool, on the upper tonic, and is passed by reference through the
  // bars so each one moves on from the last pitch.
  int index = 5;
  for (int bar = 0; bar < bars; ++bar) {
    const bool cadence = bar == bars - 1 || (bars == 8 && bar == 3);
    const std::vector<Note> barNotes = MelodyBar(plan, bar, kMotifs[bar % 8], cadence, index);
    notes.insert(notes.end(), barNotes.begin(), barNotes.end());
  }
  return notes;
}

std::vector<Note> BassLine(const TrackPlan& plan, int bars) {
  // Per eighth: 'r' root, 'o' octave, 'f' fifth, '.' rest.
  const char* pattern = plan.intensity < 0.25 ? "r...f..." : plan.intensity < 0.6 ? "r..rr.f." : "rrorrfro";
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()];
    const int root = TonicFrom(plan, 36) + DegreeOffset(plan, chord) % 12;
    for (int step = 0; step < 8; ++step) {
      const char kind = pattern[step];
      if (kind == '.') {
        // Lengthens only a note from this bar. In "r...f..." the root lasts 0.45 + 3 * 0.5 = 1.95
        // beats and stops just before the fifth on beat 2.
        if (!notes.empty() && notes.back().beat >= bar * 4.0) notes.back().length += 0.5;
        continue;
      }
      const int note = kind == 'o' ? root + 12 : kind == 'f' ? root + 7 : root;
      notes.push_back({bar * 4.0 + step * 0.5, 0.45, static_cast<double>(note), step == 0 ? 1.0 : 0.8});
    }
  }
  return notes;
}

std::vector<Note> Chords(const TrackPlan& plan, int bars) {
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()];
    for (int third = 0; third < 3; ++third) {
      const int note = TonicFrom(plan, 53) + DegreeOffset(plan, chord + 2 * third);
      notes.push_back({bar * 4.0, 3.8, static_cast<double>(note), 0.7});
    }
  }
  return notes;
}

std::vector<Note> Arpeggio(const TrackPlan& plan, int bars) {
  // Tone 3 is the chord's seventh. The six-step cycle restarts with each bar, after two full
  // rounds and four more steps.
  static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()];
    for (int step = 0; step < 16; ++step) {
      const int tone = kOrder[step % 6];
      const int note = TonicFrom(plan, 60) + DegreeOffset(plan, chord + 2 * tone);
      notes.push_back({bar * 4.0 + step * 0.25, 0.2, static_cast<double>(note), step % 4 == 0 ? 0.8 : 0.55});
    }
  }
  return notes;
}

// Drum parts per sixteenth of a bar, busier as the intensity grows.
struct DrumPattern {
  // Each string needs sixteen characters, because Repeat gives each one a quarter beat and a bar
  // has four beats.
  const char* kick;
  const char* snare;
  const char* hat;
  const char* taiko;
};

// The first limit above the intensity wins. Compose tests the same 0.15 to swap hi-hat for shaker,
// so keep the two in step.
DrumPattern DrumsFor(double intensity) {
  if (intensity < 0.15) return {"x.......x.......", "................", "o.o.o.o.o.o.o.o.", "................"};
  if (intensity < 0.35) return {"x.......x.......", "....o.......x...", "x.o.x.o.x.o.x.o.", "................"};
  if (intensity < 0.55)
    return {
        "x.....x.x.......",
        "....x.......x...",
        "x.o.x.o.x.o.x.oo",
        "x...............",
    };
  if (intensity < 0.8) return {"x.....x.x.x.....", "....x.......x..o", "xoxoxoxoxoxoxoxo", "x.......x......."};
  return {"x...x...x...x.x.", "....x.......x.xo", "xoxoxoxoxoxoxoxx", "x..x..x.x..x.xx."};
}

std::vector<Note> Repeat(const char* pattern, int bars) {
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; ++bar) {
    const std::vector<Note> barNotes = ParseHits(pattern, 0.25, bar * 4.0);
    notes.insert(notes.end(), barNotes.begin(), barNotes.end());
  }
  return notes;
}

Sound Compose(const TrackPlan& plan, int rate) {
  const int bars = static_cast<int>(plan.chords.size());
  Sequencer sequencer(rate, plan.bpm);
  const double intensity = plan.intensity;

  // A new LeadVoice needs a case here: calling an empty std::function throws
  // std::bad_function_call.
  Instrument lead;
  switch (plan.lead) {
    case LeadVoice::Pluck:
      lead = [rate](double f, double held, double v) { return Pluck(rate, f, held, v); };
      break;
    case LeadVoice::Flute:
      lead = [rate](double f, double held, double v) { return Flute(rate, f, held, v); };
      break;
    case LeadVoice::Bell:
      lead = [rate](double f, double held, double v) { return Bell(rate, f, held, v); };
      break;
    case LeadVoice::Square:
      lead = [rate](double f, double held, double v) { return Lead(rate, f, held, v); };
      break;
  }
  sequencer.Add(Melody(plan, bars), lead, 0.9);
  sequencer.Add(
      BassLine(plan, bars),
      [rate, intensity](double f, double held, double v) { return Bass(rate, f, held, v, intensity); }, 0.8);
  // The pads give way as the arpeggio grows: from 0.45 down to 0.25, against 0.165 up to 0.27.
  sequencer.Add(
      Chords(plan, bars), [rate](double f, double held, double v) { return Pad(rate, f, held, v); },
      0.45 - 0.2 * intensity);
  if (intensity >= 0.3) {
    sequencer.Add(
        Arpeggio(plan, bars), [rate](double f, double held, double v) { return Pluck(rate, f, held, v, 23); },
        0.12 + 0.15 * intensity);
  }

  const DrumPattern drums = DrumsFor(intensity);
  const double drumGain = 0.45 + 0.4 * intensity;
  sequencer.Add(
      Repeat(drums.kick, bars), [rate](double, double, double v) { return Kick(rate, v); }, drumGain);
  sequencer.Add(
      Repeat(drums.snare, bars), [rate](double, double, double v) { return Snare(rate, v); }, 0.6 * drumGain);
  sequencer.Add(
      Repeat(drums.hat, bars),
      [rate, intensity](double, double, double v) {
        return intensity < 0.15 ? Shaker(rate, v) : HiHat(rate, v, false);
      },
      0.35 * drumGain);
  sequencer.Add(
      Repeat(drums.taiko, bars), [rate](double, double, double v) { return Taiko(rate, v); }, 0.7 * drumGain);
  if (intensity >= 0.5) {
    sequencer.Add(
        {{0, 1, 60, 0.8}}, [rate](double, double, double v) { return Crash(rate, v); }, 0.35 * drumGain);
  }

  // Four bars at 96 bpm last 16 * 0.625 = 10 seconds, plus the 0.08 overlap. The fade covers just
  // that extra tail, leaving the bars at full level.
  Sound sound = sequencer.Render(4.0 * bars, kMusicOverlap);
  sound.FadeOut(kMusicOverlap);
  return sound;
}

}  // namespace

std::vector<MusicClip> ComposeMusic(int sampleRate) {
  std::vector<MusicClip> clips;
  int number = 1;
  for (const TrackPlan& plan : Plans()) {
    MusicClip clip;
    clip.name = "music_" + std::string(number < 10 ? "0" : "") + std::to_string(number);
    clip.key = plan.key;
    clip.bpm = plan.bpm;
    clip.bars = static_cast<int>(plan.chords.size());
    clip.sound = Compose(plan, sampleRate);
    clips.push_back(std::move(clip));
    ++number;
  }
  return clips;
}

}  // namespace synth
