#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tools/synth/Sound.h"

namespace synth {

// One note of a part: when (in beats), how long (in beats), which MIDI note and how hard (0..1).
struct Note {
  double beat = 0;
  double length = 1;
  double midi = 60;
  double velocity = 1;
};

// Step notation, one token per step separated by spaces: a note name with octave ("C4", "F#3", "Bb5"),
// "." a rest, "-" holds the previous note one more step; a trailing "!" accents, a trailing "'" softens.
// Unknown tokens are rests.
std::vector<Note> ParseSteps(std::string_view steps, double stepBeats, double startBeat = 0);
// Drum notation, one character per step: 'x' hit, 'o' soft hit, '.' nothing.
std::vector<Note> ParseHits(std::string_view hits, double stepBeats, double startBeat = 0);

// Makes the sound of one note: frequency in Hz, held seconds, velocity.
using Instrument = std::function<Sound(double frequency, double held, double velocity)>;

// Lays parts over a beat and renders them into one sound.
class Sequencer {
 public:
  Sequencer(int sampleRate, double beatsPerMinute);

  double beatSeconds() const { return 60.0 / bpm_; }
  void Add(const std::vector<Note>& notes, const Instrument& instrument, double gain);
  // The whole arrangement, `beats` long plus `tail` seconds (notes ringing past the end are cut there).
  Sound Render(double beats, double tail) const;

 private:
  int sampleRate_;
  double bpm_;
  Sound mix_;
};

}  // namespace synth
