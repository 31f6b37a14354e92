/*
 * Plays one clip through an engine source that is made on demand. Ensure is the gate for the
 * playback calls and the volume, pitch, pan and loop setters: it returns the source, making it
 * once the component is created and a mixer exists, or null, on which callers do nothing or answer
 * false or 0. Settings are kept in members before they go to the source, so one made late or on a
 * replaced mixer starts with the same clip, volume, pitch, pan and loop; play state and position
 * do not carry over.
 */
#include "game/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/SoundClips.h"

namespace {

// The engine's ranges; a value that is not a number keeps the current one.
float Kept(float value, float current, float low, float high) {
  // A NaN would pass through std::clamp, so it is caught first: setPitch(5) stores 4, while a NaN
  // pitch leaves the old one.
  return std::isnan(value) ? current : std::clamp(value, low, high);
}

}  // namespace

SoundSource::~SoundSource() { Release(); }

void SoundSource::OnCreate() {
  // Set before Ensure, which makes nothing until created_ is true.
  created_ = true;
  Ensure();
}

engine::AudioSource* SoundSource::Ensure() const {
  if (!created_) return nullptr;
  if (source_ && engine::Audio::mixer() == mixer_) return source_;
  // A source of a mixer that is no longer the program's is the old mixer's to free.
  source_ = nullptr;
  mixer_ = engine::Audio::mixer();
  if (!mixer_) return nullptr;
  source_ = &mixer_->CreateSource(traceName());
  if (!clipFile_.empty()) {
    auto clip = SoundClips::Load(*mixer_, clipFile_);
    if (!clip) engine::Log::Warning("SoundSource@Create: " + traceName() + " has no clip \"" + clipFile_ + "\"");
    source_->setClip(std::move(clip));
  }
  source_->setVolume(volume_);
  source_->setPitch(pitch_);
  source_->setPanStereo(pan_);
  source_->setLoop(loop_);
  return source_;
}

void SoundSource::Release() {
  // The source belongs to the mixer that made it, so it is destroyed only while that mixer is
  // still the current one; otherwise mixer_ is compared but not followed.
  if (source_ && engine::Audio::mixer() == mixer_) mixer_->DestroySource(*source_);
  source_ = nullptr;
  mixer_ = nullptr;
}

engine::AudioSource* SoundSource::source() const { return Ensure(); }

std::string SoundSource::traceName() const {
  if (!name_.empty()) return name_;
  return created_ ? gameObject().name() : std::string("SoundSource");
}

void SoundSource::Play() {
  if (auto* s = Ensure()) s->Play();
}

void SoundSource::PlayFromStart() {
  auto* s = Ensure();
  if (!s) return;
  // A playing source is restarted by Play itself; a paused or primed one would go on from its
  // position, so it is rewound first.
  if (!s->isPlaying() && s->time() != 0) s->setTime(0);
  s->Play();
}

void SoundSource::PlayOn() {
  auto* s = Ensure();
  if (s && !s->isPlaying()) s->Play();
}

void SoundSource::Pause() {
  if (auto* s = Ensure()) s->Pause();
}

void SoundSource::Stop() {
  if (auto* s = Ensure()) s->Stop();
}

bool SoundSource::isPlaying() const {
  const auto* s = Ensure();
  return s && s->isPlaying();
}

float SoundSource::time() const {
  const auto* s = Ensure();
  return s ? s->time() : 0.0f;
}

void SoundSource::setTime(float seconds) {
  if (auto* s = Ensure()) s->setTime(seconds);
}

float SoundSource::clipLength() const {
  const auto* s = Ensure();
  return s && s->clip() ? static_cast<float>(s->clip()->length()) : 0.0f;
}

void SoundSource::setVolume(float volume) {
  volume_ = Kept(volume, volume_, 0, 1);
  if (auto* s = Ensure()) s->setVolume(volume_);
}

void SoundSource::setPitch(float pitch) {
  pitch_ = Kept(pitch, pitch_, 0, 4);
  if (auto* s = Ensure()) s->setPitch(pitch_);
}

void SoundSource::setPanStereo(float pan) {
  pan_ = Kept(pan, pan_, -1, 1);
  if (auto* s = Ensure()) s->setPanStereo(pan_);
}

void SoundSource::setLoop(bool loop) {
  loop_ = loop;
  if (auto* s = Ensure()) s->setLoop(loop_);
}

void SoundSource::setClipFile(std::string file) {
  clipFile_ = std::move(file);
  // Does not go through Ensure: without a current source only the name is kept, and Ensure loads
  // the clip when it makes one.
  if (source_ && engine::Audio::mixer() == mixer_) source_->setClip(SoundClips::Load(*mixer_, clipFile_));
}

void SoundSource::Register() {
  // Builds a field reader around a public setter, so scene values get the same range limits as
  // calls; a failed read returns false and leaves the setting as it was.
  auto number = [](auto setter) {
    return [setter](SoundSource& s, const engine::JsonValue& v, engine::LoadContext& ctx) {
      float value = 0;
      if (!engine::ReadField(value, v, ctx)) return false;
      (s.*setter)(value);
      return true;
    };
  };
  engine::ComponentRegistry::Register<SoundSource>("SoundSource")
      .Custom("clip",
              [](SoundSource& s, const engine::JsonValue& v, engine::LoadContext& ctx) {
                std::string file;
                if (!engine::ReadField(file, v, ctx)) return false;
                s.setClipFile(std::move(file));
                return true;
              })
      .Field("name", &SoundSource::name_)
      .Custom("volume", number(&SoundSource::setVolume))
      .Custom("pitch", number(&SoundSource::setPitch))
      .Custom("pan", number(&SoundSource::setPanStereo))
      .Custom("loop", [](SoundSource& s, const engine::JsonValue& v, engine::LoadContext& ctx) {
        bool loop = false;
        if (!engine::ReadField(loop, v, ctx)) return false;
        s.setLoop(loop);
        return true;
      });
}
