#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/Playback.h"

namespace engine {

class AudioMixer;
class SourceVoice;

// A named player of one main clip plus any number of one-shots, made and owned by an AudioMixer.
// Main thread only. Every request takes effect on the mix thread's next block; until then the getters
// report the state the request leads to, so a Play followed at once by a Pause reads as paused at the
// start position, and a source set to 0.5 s reads 0.5 before any audio is mixed.
class AudioSource {
 public:
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the source and rewinds it.
  void setClip(std::shared_ptr<const AudioClip> clip);

  // Playing: restarts from 0. Paused: plays on. Stopped: starts at time() (0 unless set while stopped).
  // Also plays on paused one-shots. Without a clip nothing starts.
  void Play();
  // Pauses the main clip (when playing) and the one-shots.
  void Pause();
  // Plays on a paused main clip and the one-shots; a stopped source stays stopped.
  void UnPause();
  // Stops and rewinds the main clip and ends the one-shots.
  void Stop();
  // Plays a clip over this source at volume() * volumeScale with the source's pitch, pan and mute, without
  // changing the main clip or its position. One-shots follow Pause, UnPause and Stop.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  // The main clip is playing (paused, stopped and ended are not; a global pause does not change it).
  bool isPlaying() const { return Current().state == PlayState::Playing; }
  // Position of the main clip in seconds: 0 after Stop and after a non-looping clip ended.
  float time() const;
  // Seeks within [0, clip length]; keeps playing or paused. Ignored without a clip.
  void setTime(float seconds);

  float volume() const { return volume_; }
  void setVolume(float volume);  // [0, 1]
  float pitch() const { return pitch_; }
  // Playback speed by resampling, [0, 4]: 2 plays the clip in half the time, an octave up.
  void setPitch(float pitch);
  float panStereo() const { return pan_; }
  void setPanStereo(float pan);  // [-1 left, 1 right]
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);

 private:
  friend class AudioMixer;
  AudioSource(AudioMixer& mixer, SourceVoice& voice, std::string name);

  // The mix thread's state once it has taken in every transport request, else the predicted one.
  Playback Current() const;
  void SendTransport(AudioCommand command, const Playback& next);
  void SendValue(AudioCommandKind kind, double value);
  void Emit(AudioEventKind kind, float value, const std::string& clipName) const;
  void Emit(AudioEventKind kind, float value) const;
  float Seconds(double frames) const;
  // Keeps a value in [low, high]; a value that is not a number keeps the current one, with a log line.
  static float Checked(const char* what, float value, float current, float low, float high);

  AudioMixer& mixer_;
  SourceVoice& voice_;
  std::string name_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  float pan_ = 0;
  bool loop_ = false;
  bool mute_ = false;
  Playback predicted_;
  std::uint64_t transportSerial_ = 0;
};

}  // namespace engine
