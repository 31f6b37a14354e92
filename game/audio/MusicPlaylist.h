#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/audio/SoundSource.h"

class SoundManager;

// The run's music, owned by the sound manager: clips played one after another, each next one chosen
// by the run's score, started 0.08 s before the current one ends (a delayed call "PlayNextClip" on the
// owner, on game time). With music off the clips still play and chain, at volume 0.
class MusicPlaylist {
 public:
  // The next clip starts this long before the current one ends.
  static constexpr float CLIP_OVERLAP = 0.08f;

  explicit MusicPlaylist(SoundManager& owner) : owner_(owner) {}

  // The clips in playlist order (at least 10 are needed: indices up to 9 are chosen).
  std::vector<SoundSource*> musicClips;
  // The clip playing now; none before the first start and after a stop.
  SoundSource* currentMusicClip = nullptr;
  // The clip that follows the current one.
  SoundSource* nextMusicClip = nullptr;
  // The clip chosen to play next; kept across runs.
  int currentClipIdx = 0;
  // A fade-out has begun and no fade-in has finished since.
  bool fadingMusic = false;
  // The volume reached by the last fade step.
  float fadeCurrentVolume = 0;

  // Starts the playlist unless a clip is playing.
  void StartMusic();
  // Cancels the pending next clip, stops the current one and forgets it; the index stays.
  void StopMusic();
  void PauseMusic();
  // Plays the current clip on at the volume the switch and a fade under way call for.
  void ResumeMusic();
  void PlayNextClip();
  // Chooses the next clip by the run's score.
  void SelectNextClip();

  // Fades the music out, then in, at the owner's fadeRate on game time, while a run is on.
  engine::Routine FadeOutMusicCoroutine();
  engine::Routine FadeInMusicCoroutine();

  // The index chosen after `current` at `score`: the following clip below 99 points (wrapping after
  // the last), clip 7 from 100 to 298, climbing to 9 from 300; at exactly 99 and 299 the same clip.
  static int NextClipIndex(int current, int score, int clipCount);

 private:
  // The volume a clip starts at: MUSIC_VOLUME with music on, else 0.
  float PlayingVolume() const;
  SoundSource* ClipAt(int index) const;
  void PlayFromStartAndChain(SoundSource& clip);

  SoundManager& owner_;
};
