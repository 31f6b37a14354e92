#pragma once

namespace engine {

// Fills interleaved stereo float frames; called on the device's thread (or inside Advance for a device
// that renders on the caller).
class AudioRenderer {
 public:
  virtual ~AudioRenderer() = default;
  virtual void Render(float* stereo, int frames) = 0;
};

// Where the mix goes. Open, then Start with the renderer; after Stop the renderer is never called again.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // False when the device cannot be used; the caller then takes a null device.
  virtual bool Open(int preferredSampleRate) = 0;
  virtual void Start(AudioRenderer& renderer) = 0;
  virtual void Stop() = 0;
  // Output rate, valid after a successful Open.
  virtual int sampleRate() const = 0;
  // Called once a frame with the frame's time. A device that renders on the caller mixes exactly that
  // much audio here; a real device ignores it (its own thread pulls the mix).
  virtual void Advance(double seconds) = 0;
  virtual bool rendersOnCaller() const = 0;
  virtual const char* name() const = 0;
};

}  // namespace engine
