/*
 * Opens an SDL output for float stereo and lets a renderer fill its buffers on SDL's audio thread.
 * Open leaves the device paused, Start sets the renderer and unpauses it, and Stop closes it. Stop
 * checks what is still held, so it can follow a failed Open or an earlier Stop.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() { Stop(); }

bool SdlAudioDevice::Open(int preferredSampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio subsystem: ") + SDL_GetError());
    return false;
  }
  // SDL counts subsystem starts, so this flag lets Stop match this one with a single quit.
  subsystemStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = preferredSampleRate > 0 ? preferredSampleRate : 44100;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // Only the rate may differ: SDL converts float stereo to the hardware's format and layout itself.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::Warning(std::string("audio: cannot open the audio device: ") + SDL_GetError());
    Stop();
    return false;
  }
  // The granted rate can differ from the one asked for, and the mix has to run at the granted one
  // to keep its pitch.
  sampleRate_ = obtained.freq;
  Log::Info("audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " + std::to_string(sampleRate_) +
            " Hz, " + std::to_string(obtained.samples) + " frames a block");
  return true;
}

void SdlAudioDevice::Start(AudioRenderer& renderer) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  renderer_ = &renderer;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Stop() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a callback in progress
    device_ = 0;
  }
  // Needs no lock: with the device closed, no callback can read it.
  renderer_ = nullptr;
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

void SdlAudioDevice::Callback(void* self, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // A frame is two 4-byte floats, so 4096 bytes make 512 frames.
  const int frames = length / static_cast<int>(2 * sizeof(float));
  if (device->renderer_ == nullptr) {
    // SDL plays whatever the buffer holds, and zero bytes are silence in float.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    return;
  }
  // The device was opened for float frames, so SDL's byte buffer holds floats.
  device->renderer_->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
