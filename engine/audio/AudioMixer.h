#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NodeReturnQueue.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class MixEngine;

// Owns the audio sources and the device the mix plays on. Main thread only; the mix itself runs on the
// device's thread (or inside Advance for the null device).
//
// Threads: every request travels to the mix thread through a lock-free single-producer queue; what the
// mix thread no longer needs (finished one-shots, replaced clips, removed sources) travels back through a
// second one and is freed here. Each source's position is published by the mix thread under a sequence
// lock. So the mix thread never waits for the main thread, never allocates and never frees.
class AudioMixer {
 public:
  struct Options {
    int sampleRate = 44100;            // asked of the device; the device may pick another
    std::size_t queueCapacity = 4096;  // requests in flight before they wait on the main thread
  };

  // Takes a device to open; when it cannot be opened, the mix runs on a null device instead.
  explicit AudioMixer(std::unique_ptr<AudioDevice> device);
  AudioMixer(std::unique_ptr<AudioDevice> device, Options options);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();

  // Sources live until DestroySource or the mixer's end.
  AudioSource& CreateSource(std::string name);
  void DestroySource(AudioSource& source);
  std::size_t sourceCount() const { return sources_.size(); }

  // The global pause: every source and one-shot holds its position (and is silent) until resumed.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // Once a frame with the frame's time: the null device mixes exactly that much; every device hands
  // over waiting requests and frees what the mix thread has finished with.
  void Advance(double seconds);

  int sampleRate() const { return device_->sampleRate(); }
  const char* deviceName() const { return device_->name(); }
  // Decodes a WAVE file at the mixer's rate (nullptr and a log line when it cannot).
  std::shared_ptr<const AudioClip> LoadClip(const std::string& path) const;

  // Receives every request as it is made (nullptr: none). Not owned.
  void setEventListener(AudioEventListener* listener) { listener_ = listener; }

 private:
  friend class AudioSource;
  void Send(const AudioCommand& command);
  void FlushWaiting();
  void Emit(const AudioEvent& event) const;

  std::unique_ptr<AudioDevice> device_;
  SpscQueue<AudioCommand> commands_;
  NodeReturnQueue returns_;
  std::unique_ptr<MixEngine> engine_;
  std::deque<AudioCommand> waiting_;  // requests the full queue could not take yet, in order
  std::vector<std::unique_ptr<AudioSource>> sources_;
  AudioEventListener* listener_ = nullptr;
  bool paused_ = false;
};

}  // namespace engine
