/*
 * Keeps the main thread's view of one source and turns calls on it into commands for the mix
 * thread. Play, Pause, UnPause, Stop, seeks and clip changes are transport requests: each raises a
 * serial and stores the playback state it should lead to. Getters report that prediction until the
 * mix publishes a snapshot with the same serial. Volume, pitch, pan, loop and mute carry no serial
 * and are sent only when the value really changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixVoice.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(AudioMixer& mixer, SourceVoice& voice, std::string name)
    : mixer_(mixer), voice_(voice), name_(std::move(name)) {}

Playback AudioSource::Current() const {
  const VoiceStatus::Snapshot reported = voice_.status.Read();
  // After a Play (serial 1) and a Pause (serial 2), a snapshot with serial 1 is out of date, so
  // the predicted paused state is returned.
  return reported.serial == transportSerial_ ? reported.playback : predicted_;
}

float AudioSource::Seconds(double frames) const {
  // Positions count frames at the clip's own rate, not the device's: frame 22050 of a 44100 Hz
  // clip is 0.5 s.
  return clip_ ? static_cast<float>(frames / clip_->sampleRate()) : 0.0f;
}

float AudioSource::time() const { return Seconds(Current().position); }

// Callers work out `next` from Current() before the serial rises here. From then on the older
// snapshot no longer matches and predicted_ answers.
void AudioSource::SendTransport(AudioCommand command, const Playback& next) {
  predicted_ = next;
  command.voice = &voice_;
  command.serial = ++transportSerial_;
  mixer_.Send(command);
}

void AudioSource::SendValue(AudioCommandKind kind, double value) {
  AudioCommand command;
  command.kind = kind;
  command.voice = &voice_;
  command.value = value;
  mixer_.Send(command);
}

void AudioSource::Emit(AudioEventKind kind, float value, const std::string& clipName) const {
  mixer_.Emit({kind, name_, clipName, value});
}

void AudioSource::Emit(AudioEventKind kind, float value) const {
  static const std::string kNoClip;
  Emit(kind, value, clip_ ? clip_->name() : kNoClip);
}

float AudioSource::Checked(const char* what, float value, float current, float low, float high) {
  // NaN is caught first because clamping cannot bring it into range; infinities simply end at the
  // nearer bound.
  if (std::isnan(value)) {
    Log::Warning(std::string("audio: ") + what + " is not a number; kept at " + std::to_string(current));
    return current;
  }
  return std::clamp(value, low, high);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  auto* swap = new ClipSwap;
  // The node shares ownership, so the mix can use the clip even if this source drops it. The mix
  // swaps its old clip into the node and sends that back.
  swap->clip = clip_;
  AudioCommand command;
  command.kind = AudioCommandKind::SetClip;
  command.clipSwap = swap;
  SendTransport(command, Playback{});
}

void AudioSource::Play() {
  const bool playable = clip_ != nullptr && clip_->frames() > 0;
  SendTransport({.kind = AudioCommandKind::Play}, Current().Played(playable));
  Emit(AudioEventKind::Play, time());
}

void AudioSource::Pause() {
  const float at = time();
  SendTransport({.kind = AudioCommandKind::Pause}, Current().Paused());
  Emit(AudioEventKind::Pause, at);
}

void AudioSource::UnPause() {
  SendTransport({.kind = AudioCommandKind::UnPause}, Current().UnPaused());
  Emit(AudioEventKind::UnPause, time());
}

void AudioSource::Stop() {
  // Read before the request, because stopping rewinds and time() would then report 0.
  const float at = time();
  SendTransport({.kind = AudioCommandKind::Stop}, Current().Stopped());
  Emit(AudioEventKind::Stop, at);
}

void AudioSource::setTime(float seconds) {
  if (!clip_) return;
  if (!std::isfinite(seconds)) {
    Log::Warning("audio: time of '" + name_ + "' is not a number; left as it is");
    return;
  }
  // Seeking to 2 s in a 1.5 s clip at 44100 Hz is held to 1.5 s, which gives frame 66150, the
  // clip's end.
  const double frame = std::clamp(static_cast<double>(seconds), 0.0, clip_->length()) * clip_->sampleRate();
  SendTransport({.kind = AudioCommandKind::Seek, .value = frame}, Current().SoughtTo(frame, clip_->frames()));
  Emit(AudioEventKind::Seek, time());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("audio: one-shot without a clip on '" + name_ + "'");
    return;
  }
  auto* shot = new OneShotVoice;
  shot->volumeScale = Checked("one-shot volume", volumeScale, 1.0f, 0.0f, 1.0f);
  shot->clip = std::move(clip);
  AudioCommand command;
  command.kind = AudioCommandKind::PlayOneShot;
  command.voice = &voice_;
  command.oneShot = shot;
  // Sent without a serial, since a one-shot leaves the main clip's state and its prediction
  // untouched.
  mixer_.Send(command);
  // The node can still be read after the send: the mix hands finished one-shots back, and this
  // thread frees them in AudioMixer::Advance.
  Emit(AudioEventKind::OneShot, shot->volumeScale, shot->clip->name());
}

void AudioSource::setVolume(float volume) {
  volume = Checked("volume", volume, volume_, 0.0f, 1.0f);
  // Compared after the clamp, so asking for 1.5 at volume 1 becomes 1 and sends nothing.
  if (volume == volume_) return;
  volume_ = volume;
  SendValue(AudioCommandKind::SetVolume, volume);
  Emit(AudioEventKind::Volume, volume);
}

void AudioSource::setPitch(float pitch) {
  pitch = Checked("pitch", pitch, pitch_, 0.0f, 4.0f);
  if (pitch == pitch_) return;
  pitch_ = pitch;
  SendValue(AudioCommandKind::SetPitch, pitch);
  Emit(AudioEventKind::Pitch, pitch);
}

void AudioSource::setPanStereo(float pan) {
  pan = Checked("pan", pan, pan_, -1.0f, 1.0f);
  if (pan == pan_) return;
  pan_ = pan;
  SendValue(AudioCommandKind::SetPan, pan);
  Emit(AudioEventKind::Pan, pan);
}

// Raises no event, as AudioEventKind has no kind for looping.
void AudioSource::setLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  SendValue(AudioCommandKind::SetLoop, loop ? 1 : 0);
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  SendValue(AudioCommandKind::SetMute, mute ? 1 : 0);
  Emit(AudioEventKind::Mute, mute ? 1.0f : 0.0f);
}

}  // namespace engine
