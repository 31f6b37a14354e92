/*
 * Chains the music clips of a run. Each clip start schedules PlayNextClip on the owner shortly
 * before that clip ends; it moves nextMusicClip into place and lets SelectNextClip choose another
 * by score. After a start, currentClipIdx therefore names the waiting clip, not the one playing.
 * StopMusic breaks the chain, and the fades work on the current clip's volume frame by frame.
 */
#include "game/audio/MusicPlaylist.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameBehaviour.h"
#include "game/score/ScoreManager.h"

// With 10 clips, index 9 at score 50 becomes 10 and wraps to 0; at 150 the result is 7; from 300
// on, 7 goes to 8, then 9, and stays there.
int MusicPlaylist::NextClipIndex(int current, int score, int clipCount) {
  int index = current;
  if (score < 99) index += 1;
  if (score >= 100 && score < 299) index = 7;
  if (score >= 300 && index <= 8) index += 1;
  if (index > clipCount - 1 && score < 99) index = 0;
  return index;
}

float MusicPlaylist::PlayingVolume() const { return owner_.UseMusic ? owner_.MUSIC_VOLUME : 0.0f; }

SoundSource* MusicPlaylist::ClipAt(int index) const {
  if (musicClips.empty()) return nullptr;
  const int last = static_cast<int>(musicClips.size()) - 1;
  // NextClipIndex can point past a short playlist: index 7 among five clips plays clip 4.
  if (index < 0 || index > last) {
    engine::Log::Warning("SoundManager@SelectNextClip: no music clip " + std::to_string(index) + " among " +
                         std::to_string(musicClips.size()) + "; the last one plays");
    index = std::clamp(index, 0, last);
  }
  return musicClips[static_cast<std::size_t>(index)];
}

void MusicPlaylist::PlayFromStartAndChain(SoundSource& clip) {
  clip.setVolume(PlayingVolume());
  clip.PlayFromStart();
  owner_.Invoke("PlayNextClip", clip.clipLength() - CLIP_OVERLAP);
}

void MusicPlaylist::StartMusic() {
  if (currentMusicClip && currentMusicClip->isPlaying()) return;
  currentMusicClip = ClipAt(currentClipIdx);
  if (!currentMusicClip) {
    engine::Log::Warning("SoundManager@StartMusic: no music clips");
    return;
  }
  // Moves the index on at once; the clip about to play is already held in currentMusicClip.
  SelectNextClip();
  PlayFromStartAndChain(*currentMusicClip);
}

void MusicPlaylist::PlayNextClip() {
  currentMusicClip = nextMusicClip;
  if (!currentMusicClip) return;
  PlayFromStartAndChain(*currentMusicClip);
  SelectNextClip();
}

void MusicPlaylist::SelectNextClip() {
  currentClipIdx = NextClipIndex(currentClipIdx, ScoreManager::Score, static_cast<int>(musicClips.size()));
  nextMusicClip = ClipAt(currentClipIdx);
}

void MusicPlaylist::StopMusic() {
  // Comes before the null check, so a pending call is cancelled even when no clip is current.
  owner_.CancelInvoke("PlayNextClip");
  if (!currentMusicClip) return;
  currentMusicClip->Stop();
  currentMusicClip = nullptr;
}

void MusicPlaylist::PauseMusic() {
  if (currentMusicClip) currentMusicClip->Pause();
}

void MusicPlaylist::ResumeMusic() {
  if (!currentMusicClip) return;
  // Music off wins over a fade; during a fade the clip goes on from the last step instead of
  // jumping to full volume.
  currentMusicClip->setVolume(!owner_.UseMusic ? 0.0f : fadingMusic ? fadeCurrentVolume : owner_.MUSIC_VOLUME);
  currentMusicClip->PlayOn();
}

engine::Routine MusicPlaylist::FadeOutMusicCoroutine() {
  if (!owner_.UseMusic) co_return;
  // Stays true after the fade-out ends, so ResumeMusic keeps the faded volume.
  fadingMusic = true;
  while (currentMusicClip && currentMusicClip->volume() > 0 && !GameBehaviour::sGameEnded) {
    currentMusicClip->setVolume(currentMusicClip->volume() - owner_.fadeRate * engine::Time::deltaTime());
    fadeCurrentVolume = currentMusicClip->volume();
    co_await engine::NextFrame{};
  }
}

engine::Routine MusicPlaylist::FadeInMusicCoroutine() {
  if (!owner_.UseMusic) co_return;
  while (currentMusicClip && currentMusicClip->volume() < owner_.MUSIC_VOLUME && !GameBehaviour::sGameEnded) {
    currentMusicClip->setVolume(currentMusicClip->volume() + owner_.fadeRate * engine::Time::deltaTime());
    fadeCurrentVolume = currentMusicClip->volume();
    co_await engine::NextFrame{};
  }
  fadingMusic = false;
}
