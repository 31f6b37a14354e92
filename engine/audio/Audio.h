#pragma once

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// The application's mixer, for components that play sound. Null until the program makes one.
class Audio {
 public:
  static AudioMixer* mixer() { return mixer_; }
  static void SetMixer(AudioMixer* mixer) { mixer_ = mixer; }

 private:
  static inline AudioMixer* mixer_ = nullptr;
};

// Writes every audio request to the event trace: {"event":"audio","kind":"play","source":..,"clip":..}.
class AudioTraceListener final : public AudioEventListener {
 public:
  void OnAudioEvent(const AudioEvent& event) override;
};

}  // namespace engine
