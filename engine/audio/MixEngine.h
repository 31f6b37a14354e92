#pragma once

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class NodeReturnQueue;
class SourceVoice;

// The mix thread's side of the mixer. Each block it takes in every queued command, adds up every
// voice, clamps the sum to [-1, 1] and publishes each source's position. It never blocks, allocates,
// frees or logs.
class MixEngine final : public AudioRenderer {
 public:
  MixEngine(int sampleRate, SpscQueue<AudioCommand>& commands, NodeReturnQueue& returns);
  MixEngine(const MixEngine&) = delete;
  MixEngine& operator=(const MixEngine&) = delete;
  // Only once the device is stopped: deletes the voices and whatever the queued commands own.
  ~MixEngine() override;

  void Render(float* stereo, int frames) override;

 private:
  void Apply(const AudioCommand& command);
  void Unlink(SourceVoice* voice);

  int sampleRate_;
  SpscQueue<AudioCommand>& commands_;
  NodeReturnQueue& returns_;
  SourceVoice* voices_ = nullptr;
  bool paused_ = false;
};

}  // namespace engine
