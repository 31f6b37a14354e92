/*
 * Parses text notation into notes timed in beats, then plays notes into a mix. Both parsers walk a
 * beat counter forward, rests included, so later notes keep their place. Add turns beats into
 * seconds, has the instrument make each sound and sums it into mix_; Render copies that mix at the
 * wanted length, so parts must be added first.
 */
#include "tools/synth/Sequencer.h"

#include <cctype>
#include <optional>
#include <string>

#include "tools/synth/Oscillator.h"

namespace synth {
namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (start < text.size()) {
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    std::size_t end = start;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end > start) tokens.push_back(text.substr(start, end - start));
    start = end;
  }
  return tokens;
}

// "C#4" -> 61; nullopt for anything else.
std::optional<int> MidiOf(std::string_view token) {
  // Indexed from A, while octave numbers change at C: C#4 gives 12 * 5 + 0 + 1 = 61.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.empty()) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitones[letter - 'A'];
  std::size_t i = 1;
  if (i < token.size() && (token[i] == '#' || token[i] == 'b')) semitone += token[i++] == '#' ? 1 : -1;
  if (i >= token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return std::nullopt;
  const int octave = token[i] - '0';
  return 12 * (octave + 1) + semitone;
}

}  // namespace

std::vector<Note> ParseSteps(std::string_view steps, double stepBeats, double startBeat) {
  std::vector<Note> notes;
  bool holding = false;
  double beat = startBeat;
  for (std::string_view token : Tokens(steps)) {
    if (token == "-") {
      // After a rest there is nothing to hold, so the step only passes time.
      if (holding) notes.back().length += stepBeats;
    } else {
      double velocity = 0.8;
      if (token.back() == '!') velocity = 1.0;
      if (token.back() == '\'') velocity = 0.55;
      // The mark must go before MidiOf sees the token. A lone mark leaves it empty, which MidiOf
      // reads as a rest.
      if (token.back() == '!' || token.back() == '\'') token.remove_suffix(1);
      const std::optional<int> midi = MidiOf(token);
      holding = midi.has_value();
      if (holding) notes.push_back({beat, stepBeats, static_cast<double>(*midi), velocity});
    }
    beat += stepBeats;
  }
  return notes;
}

std::vector<Note> ParseHits(std::string_view hits, double stepBeats, double startBeat) {
  std::vector<Note> notes;
  double beat = startBeat;
  for (char step : hits) {
    // Spaces and bar lines take no time, so they can group steps freely.
    if (std::isspace(static_cast<unsigned char>(step)) || step == '|') continue;
    if (step == 'x' || step == 'o') notes.push_back({beat, stepBeats, 60, step == 'x' ? 1.0 : 0.5});
    beat += stepBeats;
  }
  return notes;
}

Sequencer::Sequencer(int sampleRate, double beatsPerMinute)
    : sampleRate_(sampleRate), bpm_(beatsPerMinute), mix_(sampleRate, 0.0) {}

void Sequencer::Add(const std::vector<Note>& notes, const Instrument& instrument, double gain) {
  for (const Note& note : notes) {
    const Sound sound = instrument(NoteFrequency(note.midi), note.length * beatSeconds(), note.velocity);
    mix_.Mix(sound, note.beat * beatSeconds(), gain);
  }
}

Sound Sequencer::Render(double beats, double tail) const {
  // Working on a copy leaves ringing tails in mix_, so rendering again with another length still
  // works.
  Sound result = mix_;
  result.Resize(beats * beatSeconds() + tail);
  return result;
}

}  // namespace synth
