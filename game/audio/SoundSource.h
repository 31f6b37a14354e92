#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// An audio source of the scene: one clip of assets/audio played on the program's mixer, with its volume,
// pitch, pan and loop. The engine's source is made on creation (or on first use when the mixer came
// later) and named for the audio trace after the `name` field, else after the object. Before its
// creation or without a mixer the source keeps its settings and plays nothing. The mixer must outlive
// the scene.
//
// Scene fields: "clip" (file name in assets/audio), "name", "volume", "pitch", "pan", "loop".
class SoundSource : public engine::Component {
 public:
  SoundSource() = default;
  ~SoundSource() override;

  void OnCreate() override;

  // Playing: restarts. Paused: plays on. Stopped: starts at time().
  void Play();
  // Starts from the clip's start in every state.
  void PlayFromStart();
  // Plays on from where it stands (paused, primed or stopped at a set time); a playing source goes on.
  void PlayOn();
  void Pause();
  void Stop();

  bool isPlaying() const;
  // Position in seconds (0 after a stop or the clip's end).
  float time() const;
  void setTime(float seconds);
  // The clip's length in seconds at pitch 1 (0 without a clip).
  float clipLength() const;

  float volume() const { return volume_; }
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  float panStereo() const { return pan_; }
  void setPanStereo(float pan);
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  const std::string& clipFile() const { return clipFile_; }
  // Takes effect at once when the engine's source exists, else when it is made.
  void setClipFile(std::string file);
  // The name the audio trace shows.
  std::string traceName() const;
  void setTraceName(std::string name) { name_ = std::move(name); }

  // The engine's source (nullptr without a mixer).
  engine::AudioSource* source() const;

  static void Register();

 private:
  // Makes the engine's source on the program's mixer when there is one and it is not made yet.
  engine::AudioSource* Ensure() const;
  void Release();

  std::string clipFile_;
  std::string name_;
  bool created_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  float pan_ = 0;
  bool loop_ = false;
  mutable engine::AudioMixer* mixer_ = nullptr;
  mutable engine::AudioSource* source_ = nullptr;
};
