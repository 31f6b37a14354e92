#pragma once

#include <map>
#include <vector>

#include "engine/core/Routine.h"
#include "game/audio/MusicPlaylist.h"
#include "game/audio/SoundGroup.h"
#include "game/audio/SoundGroupId.h"
#include "game/audio/SoundId.h"
#include "game/audio/SoundSource.h"
#include "game/frame/SingleInstance.h"

// The single sound service of the game scene: the named effect sources, the groups of random clips, the
// music playlist, fades and cross-fades, and the music and effects switches kept in the save record.
// The effect sources are the audio sources on the manager's own object, each named after its SoundId;
// only the sources of that object pause and resume together.
class SoundManager : public SingleInstanceBehaviour<SoundManager> {
 public:
  // Indexed by SoundId; a source missing from the scene is null (and a log line at creation).
  std::vector<SoundSource*> sounds;

  SoundGroup* zunkarooBends = nullptr;
  SoundGroup* deathVoice = nullptr;
  SoundGroup* deathNoVoice = nullptr;
  SoundGroup* ui_click = nullptr;
  SoundGroup* earnHat = nullptr;
  SoundGroup* hatImpact = nullptr;
  SoundGroup* rockDestroyed = nullptr;
  SoundGroup* rocketLaunch = nullptr;
  SoundGroup* zunkaboom = nullptr;
  SoundGroup* scaredAP = nullptr;
  SoundGroup* rooster = nullptr;
  SoundGroup* lightning = nullptr;
  SoundGroup* gong = nullptr;
  // Not registered; nothing plays it.
  SoundGroup* ui_click_back = nullptr;
  // Built on the first frame.
  std::map<SoundGroupId, SoundGroup*> soundGroups;

  // The switches, read from the save record on creation and saved by the toggles.
  bool UseEffects = true;
  bool UseMusic = true;

  // Volume units per second of the music fades and cross-fades; effect fades go at a tenth of it.
  float fadeRate = 0.5f;
  // Volume of the music while music is on.
  float MUSIC_VOLUME = 1;
  // Carrier of the music clips (its audio sources, in playlist order).
  engine::GameObject* music = nullptr;
  MusicPlaylist playlist{*this};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnGameStart() override;
  void OnGamePause() override;

  // Effects (every play and fade is dropped while effects are off; stops always act).
  void Play(SoundId soundId);
  void PlayEffect(SoundSource* source);
  void Play(SoundGroupId soundId, float pitchOffset = 0, float panning = 0);
  void StopEffect(SoundId id);
  bool IsPlaying(SoundId id) const;
  // Primes a source paused at 0.5 s, for ResumeEffect or ResumeEffects to start it from there.
  void StartPausedEffect(SoundId toStartId);
  void ResumeEffect(SoundId toResumeId);
  // Pause or play on every source of the manager's own object whose position is not 0.
  void PauseEffects();
  void ResumeEffects();
  void FadeOut(SoundId playingId, bool pause);
  void FadeIn(SoundId playingId);
  void CrossFade(SoundId playingId, SoundId toPlayId);
  // Plays a random source of the list other than `currentIdx` and returns its index (0 for a list of
  // one, -1 for an empty one). Nothing in the game calls it.
  int PlayRandomSound(const std::vector<SoundSource*>& list, int currentIdx);

  engine::Routine FadeOutCoroutine(SoundId playingId, bool pause);
  engine::Routine FadeInCoroutine(SoundId toPlayId);
  engine::Routine CrossFadeCoroutine(SoundId playingId, SoundId toPlayId);

  // Switches.
  void ToggleMusic();
  void ToggleEffects();

  // Music.
  void StartMusic() { playlist.StartMusic(); }
  void StopMusic() { playlist.StopMusic(); }
  void PauseMusic() { playlist.PauseMusic(); }
  void ResumeMusic() { playlist.ResumeMusic(); }
  void PlayNextClip() { playlist.PlayNextClip(); }
  void SelectNextClip() { playlist.SelectNextClip(); }
  engine::Routine FadeOutMusicCoroutine() { return playlist.FadeOutMusicCoroutine(); }
  engine::Routine FadeInMusicCoroutine() { return playlist.FadeInMusicCoroutine(); }

  const engine::MethodTable& methods() const override;
  static void Register();

 private:
  // The source of an id, or null (with a log line) for an id the scene has no source for.
  SoundSource* SourceOf(SoundId id, const char* caller) const;
  void CollectSounds();
};
