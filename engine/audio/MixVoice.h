#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRenderer.h"
#include "engine/audio/Playback.h"
#include "engine/audio/VoiceStatus.h"

namespace engine {

class NodeReturnQueue;

// Objects the mix thread works on. The main thread allocates them and hands them over in commands;
// the mix thread hands them back through a NodeReturnQueue when it is done, and the main thread deletes
// them. So no allocation, free or reference-count release ever happens on the mix thread.
struct MixNode {
  virtual ~MixNode() = default;
  MixNode* nextReturned = nullptr;  // link while parked for return
};

// Carries a new clip to a voice; the voice swaps it in and returns this node holding the old clip.
struct ClipSwap final : MixNode {
  std::shared_ptr<const AudioClip> clip;
};

// A clip played over a source without touching its main clip.
struct OneShotVoice final : MixNode {
  std::shared_ptr<const AudioClip> clip;
  float volumeScale = 1;
  double position = 0;
  OneShotVoice* next = nullptr;
};

// The mix thread's half of an AudioSource.
class SourceVoice final : public MixNode {
 public:
  SourceVoice() = default;
  SourceVoice(const SourceVoice&) = delete;
  SourceVoice& operator=(const SourceVoice&) = delete;
  ~SourceVoice() override;  // deletes its one-shots (runs on the main thread)

  // Adds this source's main clip and one-shots to `out`. Finished one-shots go back through `returns`.
  void Render(float* out, int frames, int outputRate, NodeReturnQueue& returns);
  void StopOneShots(NodeReturnQueue& returns);
  // The source was stopped or given a new clip: what plays next starts at its own gain, with no ramp.
  void Silence() { audible_ = false; }
  void AddOneShot(OneShotVoice* oneShot);
  void Publish() { status.Publish({playback, transportSerial}); }
  bool hasClip() const { return clip != nullptr && clip->frames() > 0; }

  // Owned by the mix thread once the voice has been added.
  std::shared_ptr<const AudioClip> clip;  // swapped only, never copied or released here
  Playback playback;
  std::uint64_t transportSerial = 0;
  float volume = 1;
  float pitch = 1;
  float pan = 0;
  bool loop = false;
  bool mute = false;
  bool oneShotsPaused = false;
  SourceVoice* next = nullptr;

  // Read by the main thread.
  VoiceStatus status;

 private:
  // Frames over which a gain change is spread, so volume and pan steps do not click.
  static constexpr int kGainRampFrames = 256;

  OneShotVoice* oneShots_ = nullptr;
  StereoGain monoGain_;
  StereoGain stereoGain_;
  bool audible_ = false;  // sounded in the previous block (else gains jump straight to their target)
};

}  // namespace engine
