#pragma once

#include <SDL.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The SDL audio device (any SDL driver, including SDL_AUDIODRIVER=dummy or disk). SDL's audio thread
// pulls the mix; float stereo is asked for and SDL converts to whatever the hardware takes.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  bool Open(int preferredSampleRate) override;
  void Start(AudioRenderer& renderer) override;
  void Stop() override;
  int sampleRate() const override { return sampleRate_; }
  void Advance(double /*seconds*/) override {}
  bool rendersOnCaller() const override { return false; }
  const char* name() const override { return "sdl"; }

 private:
  static void Callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  bool subsystemStarted_ = false;
  int sampleRate_ = 0;
  AudioRenderer* renderer_ = nullptr;  // written under the device lock, read in the callback
};

}  // namespace engine
