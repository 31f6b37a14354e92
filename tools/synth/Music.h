#pragma once

#include <string>
#include <vector>

#include "tools/synth/Sound.h"

namespace synth {

// One clip of the playlist: its name and how it was made (for the manifest).
struct MusicClip {
  std::string name;
  std::string key;
  double bpm = 0;
  int bars = 0;
  Sound sound;
};

// How long the next clip overlaps the end of the current one when the game chains them. Each clip is
// a whole number of bars plus this tail, faded out, so the next clip starts exactly on the bar line.
inline constexpr double kMusicOverlap = 0.08;

// The playlist: ten clips in related keys (C major, A minor and their neighbours), each faster and
// busier than the one before.
std::vector<MusicClip> ComposeMusic(int sampleRate);

}  // namespace synth
