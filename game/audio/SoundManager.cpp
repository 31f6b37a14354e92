/*
 * Plays the game's effects and hands the music to the playlist. OnCreate takes the two switches
 * from the save record and sorts the object's sources into sounds by name; OnFirstFrame then fills
 * the group map and the playlist. Plays by id, by group and by source all stop at UseEffects. A
 * non-zero time marks a source as started, which the pause and resume calls rely on. Fades run as
 * coroutines that leave each source at the volume it had before.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/save/SaveManager.h"

namespace {

// Effect fades run at this share of fadeRate.
constexpr float kEffectFadeShare = 0.1f;
// Where a primed source waits.
constexpr float kPrimedTime = 0.5f;

}  // namespace

void SoundManager::OnCreate() {
  SingleInstanceBehaviour<SoundManager>::OnCreate();
  // The save manager must exist before this runs, or the switches keep the values they had.
  if (SaveManager* save = SaveManager::Instance) {
    UseEffects = save->data.useSounds;
    UseMusic = save->data.useMusic;
  } else {
    engine::Log::Warning("SoundManager@Awake: no save record yet; music and effects stay on");
  }
  CollectSounds();
}

// Each slot takes the first source whose trace name equals the id's name; later duplicates are
// ignored. A source matching no id stays out of sounds, yet PauseEffects and ResumeEffects still
// reach it because they ask the object.
void SoundManager::CollectSounds() {
  sounds.assign(SOUND_ID_COUNT, nullptr);
  for (SoundSource* source : gameObject().GetComponents<SoundSource>()) {
    const std::string name = source->traceName();
    for (int id = 0; id < SOUND_ID_COUNT; ++id) {
      if (ToString(static_cast<SoundId>(id)) == name && !sounds[static_cast<std::size_t>(id)])
        sounds[static_cast<std::size_t>(id)] = source;
    }
  }
  for (int id = 0; id < SOUND_ID_COUNT; ++id) {
    if (!sounds[static_cast<std::size_t>(id)])
      engine::Log::Warning("SoundManager@Awake: no source " + std::string(ToString(static_cast<SoundId>(id))));
  }
}

void SoundManager::OnFirstFrame() {
  playlist.currentClipIdx = 0;
  // The map copies the group pointers as they are now, so a field changed later does not affect
  // Play. Null groups are stored too and reported when played.
  soundGroups = {
      {SoundGroupId::ZUNKAROO_BENDS, zunkarooBends},
      {SoundGroupId::DEATH_VOICE, deathVoice},
      {SoundGroupId::DEATH_NO_VOICE, deathNoVoice},
      {SoundGroupId::UI_CLICK, ui_click},
      {SoundGroupId::EARN_HAT, earnHat},
      {SoundGroupId::HAT_IMPACT, hatImpact},
      {SoundGroupId::ROCK_DESTROYED, rockDestroyed},
      {SoundGroupId::ROCKET_LAUNCH, rocketLaunch},
      {SoundGroupId::ZUNKABOOM, zunkaboom},
      {SoundGroupId::SCARED_ACTION_PHASE, scaredAP},
      {SoundGroupId::GONG, gong},
      {SoundGroupId::ROOSTER, rooster},
      {SoundGroupId::LIGHTNING, lightning},
  };
  playlist.musicClips = music ? music->GetComponents<SoundSource>() : std::vector<SoundSource*>{};
  if (playlist.musicClips.size() < 10)
    engine::Log::Warning("SoundManager@Start: the playlist has " + std::to_string(playlist.musicClips.size()) +
                         " clips, 10 are needed");
  // Clips start at this volume and music fade-ins aim for it; 1.5 is brought down to 1.
  if (!(MUSIC_VOLUME >= 0 && MUSIC_VOLUME <= 1)) {
    engine::Log::Warning("SoundManager@Start: MUSIC_VOLUME " + std::to_string(MUSIC_VOLUME) + " is not in [0, 1]");
    MUSIC_VOLUME = std::clamp(MUSIC_VOLUME, 0.0f, 1.0f);
  }
  setEnabled(false);
}

// Bounds come from the vector itself, so an unfilled list gives nullptr as well; caller only
// labels the log line.
SoundSource* SoundManager::SourceOf(SoundId id, const char* caller) const {
  const int index = static_cast<int>(id);
  SoundSource* source =
      index >= 0 && index < static_cast<int>(sounds.size()) ? sounds[static_cast<std::size_t>(index)] : nullptr;
  if (!source) engine::Log::Warning(std::string("SoundManager@") + caller + ": no source " + std::to_string(index));
  return source;
}

void SoundManager::Play(SoundId soundId) {
  if (!UseEffects) return;
  if (SoundSource* source = SourceOf(soundId, "Play")) source->PlayFromStart();
}

// SoundGroup and GuiButtonSound play through here, which makes the switch apply to them.
void SoundManager::PlayEffect(SoundSource* source) {
  if (UseEffects && source) source->Play();
}

void SoundManager::Play(SoundGroupId soundId, float pitchOffset, float panning) {
  if (!UseEffects) return;
  const auto it = soundGroups.find(soundId);
  if (it == soundGroups.end() || !it->second) {
    engine::Log::Warning("SoundManager@Play: no group " + std::to_string(static_cast<int>(soundId)));
    return;
  }
  // The group may still drop the play under its own soundLimit.
  it->second->PlayRandomSound(pitchOffset, panning);
}

void SoundManager::StopEffect(SoundId id) {
  // UseEffects is not consulted, so a sound begun before the switch went off can still be stopped.
  if (SoundSource* source = SourceOf(id, "StopEffect")) source->Stop();
}

bool SoundManager::IsPlaying(SoundId id) const {
  const SoundSource* source = SourceOf(id, "IsPlaying");
  return source && source->isPlaying();
}

void SoundManager::StartPausedEffect(SoundId toStartId) {
  SoundSource* source = SourceOf(toStartId, "StartPausedEffect");
  if (!source) return;
  // A source waiting at time 0 would look unstarted and ResumeEffect would skip it.
  source->setTime(kPrimedTime);
  source->Play();
  source->Pause();
}

void SoundManager::ResumeEffect(SoundId toResumeId) {
  if (!UseEffects) return;
  SoundSource* source = SourceOf(toResumeId, "ResumeEffect");
  if (source && !source->isPlaying() && source->time() != 0) source->PlayOn();
}

void SoundManager::PauseEffects() {
  for (SoundSource* source : gameObject().GetComponents<SoundSource>())
    if (source->time() != 0) source->Pause();
}

void SoundManager::ResumeEffects() {
  // With effects off nothing may sound, not even a source primed while they were on.
  if (!UseEffects) return;
  for (SoundSource* source : gameObject().GetComponents<SoundSource>())
    if (source->time() != 0) source->PlayOn();
}

void SoundManager::FadeOut(SoundId playingId, bool pause) {
  if (!UseEffects || !IsPlaying(playingId)) return;
  StartCoroutine(FadeOutCoroutine(playingId, pause), "FadeOutCoroutine");
}

void SoundManager::FadeIn(SoundId playingId) {
  // SourceOf is tested first, so a missing source is logged once and not again by IsPlaying.
  if (!UseEffects || !SourceOf(playingId, "FadeIn") || IsPlaying(playingId)) return;
  StartCoroutine(FadeInCoroutine(playingId), "FadeInCoroutine");
}

void SoundManager::CrossFade(SoundId playingId, SoundId toPlayId) {
  if (!UseEffects || !IsPlaying(playingId) || !SourceOf(toPlayId, "CrossFade")) return;
  if (playingId == toPlayId) {
    // Fading a source into itself would never reach its volume.
    engine::Log::Warning("SoundManager@CrossFade: a source cannot cross-fade into itself");
    return;
  }
  StartCoroutine(CrossFadeCoroutine(playingId, toPlayId), "CrossFadeCoroutine");
}

engine::Routine SoundManager::FadeOutCoroutine(SoundId playingId, bool pause) {
  SoundSource* source = SourceOf(playingId, "FadeOutCoroutine");
  if (!source) co_return;
  // Put back only after the stop or pause, so the next play starts at the usual level without a
  // jump at the end of the fade.
  const float remembered = source->volume();
  while (source->volume() > 0) {
    // With fadeRate 1 the volume drops by 0.1 a second, so a source at 0.8 takes about 8 s.
    source->setVolume(source->volume() - fadeRate * engine::Time::deltaTime() * kEffectFadeShare);
    co_await engine::NextFrame{};
  }
  if (pause)
    source->Pause();
  else
    source->Stop();
  source->setVolume(remembered);
}

engine::Routine SoundManager::FadeInCoroutine(SoundId toPlayId) {
  SoundSource* source = SourceOf(toPlayId, "FadeInCoroutine");
  if (!source) co_return;
  // The volume the source has now is the goal; at 0 the loop is skipped.
  const float target = source->volume();
  source->setVolume(0);
  source->Play();
  while (source->volume() < target) {
    source->setVolume(source->volume() + fadeRate * engine::Time::deltaTime() * kEffectFadeShare);
    co_await engine::NextFrame{};
  }
  // The last step may overshoot, say to 0.81 for a target of 0.8.
  source->setVolume(target);
}

engine::Routine SoundManager::CrossFadeCoroutine(SoundId playingId, SoundId toPlayId) {
  SoundSource* outgoing = SourceOf(playingId, "CrossFadeCoroutine");
  SoundSource* incoming = SourceOf(toPlayId, "CrossFadeCoroutine");
  if (!outgoing || !incoming) co_return;
  const float outgoingVolume = outgoing->volume();
  const float incomingVolume = incoming->volume();
  incoming->setVolume(0);
  Play(toPlayId);
  // A silent outgoing source leaves the incoming one to rise at the plain rate.
  const float factor = outgoingVolume > 0 ? incomingVolume / outgoingVolume : incomingVolume;
  // The full fadeRate applies here, ten times the speed of the single fades. Only the incoming
  // volume ends the loop, so with a target of 0 the outgoing source stops at once.
  while (incoming->volume() < incomingVolume) {
    const float change = fadeRate * engine::Time::deltaTime();
    outgoing->setVolume(outgoing->volume() - change);
    incoming->setVolume(incoming->volume() + change * factor);
    co_await engine::NextFrame{};
  }
  incoming->setVolume(incomingVolume);
  outgoing->Stop();
  outgoing->setVolume(outgoingVolume);
}

// Passing the returned index back as currentIdx keeps a list of several sounds from repeating one
// twice in a row. The index is returned even when effects are off.
int SoundManager::PlayRandomSound(const std::vector<SoundSource*>& list, int currentIdx) {
  const int index = SoundGroup::DrawIndex(static_cast<int>(list.size()), currentIdx);
  if (index < 0) {
    engine::Log::Warning("SoundManager@PlayRandomSound: an empty list");
    return -1;
  }
  PlayEffect(list[static_cast<std::size_t>(index)]);
  return index;
}

// The current clip keeps its volume here; the playlist reads UseMusic when it starts or resumes
// one. The SOUND_ACTIVE cue also needs effects on.
void SoundManager::ToggleMusic() {
  UseMusic = !UseMusic;
  if (UseMusic) Play(SoundId::SOUND_ACTIVE);
  if (SaveManager* save = SaveManager::Instance) {
    save->data.useMusic = UseMusic;
    save->Save(false);
  } else {
    engine::Log::Warning("SoundManager@ToggleMusic: no save record; the switch is not kept");
  }
}

void SoundManager::ToggleEffects() {
  // Later plays and resumes follow the new value; nothing already sounding is stopped here.
  UseEffects = !UseEffects;
  if (SaveManager* save = SaveManager::Instance) {
    save->data.useSounds = UseEffects;
    save->Save(false);
  } else {
    engine::Log::Warning("SoundManager@ToggleEffects: no save record; the switch is not kept");
  }
}

void SoundManager::OnGameStart() {
  if (!UseMusic) return;
  Play(SoundId::SMOKING_ZUNKAROO);
  for (int id = 0; id < static_cast<int>(sounds.size()); ++id) {
    const auto soundId = static_cast<SoundId>(id);
    // The ambient sounds may carry on into the new run, and SMOKING_ZUNKAROO was only just started
    // above.
    if (soundId == SoundId::DAY_AMBIENT || soundId == SoundId::NIGHT_AMBIENT || soundId == SoundId::SMOKING_ZUNKAROO)
      continue;
    SoundSource* source = sounds[static_cast<std::size_t>(id)];
    if (source && source->time() != 0) source->Stop();
  }
  // A fade left from the last run would make ResumeMusic use fadeCurrentVolume.
  playlist.fadingMusic = false;
}

void SoundManager::OnGamePause() {
  playlist.PauseMusic();
  PauseEffects();
}

// The flag is not read, so either value pauses; resuming takes separate calls to ResumeMusic and
// ResumeEffects.
void SoundManager::OnAppPause(bool /*paused*/) { OnGamePause(); }

const engine::MethodTable& SoundManager::methods() const {
  // The playlist schedules and cancels its next clip by the name "PlayNextClip", so the two
  // strings must match.
  static const engine::MethodTable table = engine::MethodTable(&GameBehaviour::methods())
                                               .Add("PlayNextClip", &SoundManager::PlayNextClip)
                                               .Add("StartMusic", &SoundManager::StartMusic)
                                               .Add("StopMusic", &SoundManager::StopMusic)
                                               .Add("PauseMusic", &SoundManager::PauseMusic)
                                               .Add("ResumeMusic", &SoundManager::ResumeMusic)
                                               .Add("PauseEffects", &SoundManager::PauseEffects)
                                               .Add("ResumeEffects", &SoundManager::ResumeEffects);
  return table;
}

// A new group needs its field here and its entry in OnFirstFrame, or Play finds no group.
void SoundManager::Register() {
  engine::ComponentRegistry::Register<SoundManager>("SoundManager")
      .Field("zunkarooBends", &SoundManager::zunkarooBends)
      .Field("deathVoice", &SoundManager::deathVoice)
      .Field("deathNoVoice", &SoundManager::deathNoVoice)
      .Field("ui_click", &SoundManager::ui_click)
      .Field("earnHat", &SoundManager::earnHat)
      .Field("hatImpact", &SoundManager::hatImpact)
      .Field("rockDestroyed", &SoundManager::rockDestroyed)
      .Field("rocketLaunch", &SoundManager::rocketLaunch)
      .Field("zunkaboom", &SoundManager::zunkaboom)
      .Field("scaredAP", &SoundManager::scaredAP)
      .Field("rooster", &SoundManager::rooster)
      .Field("lightning", &SoundManager::lightning)
      .Field("gong", &SoundManager::gong)
      .Field("ui_click_back", &SoundManager::ui_click_back)
      .Field("fadeRate", &SoundManager::fadeRate)
      .Field("MUSIC_VOLUME", &SoundManager::MUSIC_VOLUME)
      .Field("music", &SoundManager::music);
}
