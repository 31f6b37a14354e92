/*
 * Runs the mix side. Each Render applies the queued commands, clears the buffer, lets the voices
 * add their sound, clamps the sum and publishes each voice's state. Voices form a linked list
 * through their own next pointers, so adding or removing one allocates nothing. Nodes the mix has
 * finished with go to the return queue instead of being deleted here. The destructor does delete,
 * so it must run only after rendering has stopped.
 */
#include "engine/audio/MixEngine.h"

#include <algorithm>
#include <utility>

#include "engine/audio/MixVoice.h"
#include "engine/audio/NodeReturnQueue.h"

namespace engine {

MixEngine::MixEngine(int sampleRate, SpscQueue<AudioCommand>& commands, NodeReturnQueue& returns)
    : sampleRate_(sampleRate), commands_(commands), returns_(returns) {}

MixEngine::~MixEngine() {
  // A voice in a queued AddSource is not in the list yet, so the two loops cannot delete the same
  // voice.
  AudioCommand command;
  while (commands_.TryPop(command)) DeleteOwnedNodes(command);
  while (voices_ != nullptr) {
    SourceVoice* next = voices_->next;
    delete voices_;
    voices_ = next;
  }
}

void MixEngine::Render(float* stereo, int frames) {
  AudioCommand command;
  while (commands_.TryPop(command)) Apply(command);
  returns_.RetryParked();

  std::fill(stereo, stereo + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
  // A global pause skips only the voices' rendering: commands are still applied and states
  // published, and the cleared buffer gives silence.
  if (!paused_) {
    for (SourceVoice* voice = voices_; voice != nullptr; voice = voice->next) {
      voice->Render(stereo, frames, sampleRate_, returns_);
    }
  }
  // Voices add up without a limit, so two at 0.8 reach 1.6 and are cut to 1 here.
  for (float* sample = stereo; sample != stereo + 2 * static_cast<std::ptrdiff_t>(frames); ++sample) {
    *sample = std::clamp(*sample, -1.0f, 1.0f);
  }
  // Published after rendering, so a snapshot holds both the latest serial and the position reached
  // in this block.
  for (SourceVoice* voice = voices_; voice != nullptr; voice = voice->next) voice->Publish();
}

void MixEngine::Apply(const AudioCommand& command) {
  SourceVoice* voice = command.voice;
  // Cases that return leave the serial alone; those that break are transport commands and record
  // it after the switch.
  switch (command.kind) {
    case AudioCommandKind::AddSource:
      voice->next = voices_;
      voices_ = voice;
      return;
    case AudioCommandKind::RemoveSource:
      // Unlinked before it is returned, because the main thread may delete the voice as soon as it
      // gets it back.
      Unlink(voice);
      returns_.Return(voice);
      return;
    case AudioCommandKind::SetGlobalPause:
      paused_ = command.value != 0;
      return;
    case AudioCommandKind::SetClip:
      // After the swap the node holds the old clip, so what may be its last reference is released
      // on the main thread.
      voice->clip.swap(command.clipSwap->clip);
      returns_.Return(command.clipSwap);
      voice->playback = voice->playback.Stopped();
      voice->Silence();
      break;
    case AudioCommandKind::Play:
      voice->playback = voice->playback.Played(voice->hasClip());
      voice->oneShotsPaused = false;
      break;
    case AudioCommandKind::Pause:
      voice->playback = voice->playback.Paused();
      voice->oneShotsPaused = true;
      break;
    case AudioCommandKind::UnPause:
      voice->playback = voice->playback.UnPaused();
      voice->oneShotsPaused = false;
      break;
    case AudioCommandKind::Stop:
      voice->playback = voice->playback.Stopped();
      voice->StopOneShots(returns_);
      voice->Silence();
      break;
    case AudioCommandKind::Seek:
      // Without a clip the length passed is 0 frames.
      voice->playback = voice->playback.SoughtTo(command.value, voice->clip ? voice->clip->frames() : 0);
      break;
    case AudioCommandKind::SetVolume:
      voice->volume = static_cast<float>(command.value);
      return;
    case AudioCommandKind::SetPitch:
      voice->pitch = static_cast<float>(command.value);
      return;
    case AudioCommandKind::SetPan:
      voice->pan = static_cast<float>(command.value);
      return;
    case AudioCommandKind::SetLoop:
      voice->loop = command.value != 0;
      return;
    case AudioCommandKind::SetMute:
      voice->mute = command.value != 0;
      return;
    case AudioCommandKind::PlayOneShot:
      voice->AddOneShot(command.oneShot);
      return;
  }
  // A transport command: the main thread's prediction now matches what the mix holds.
  voice->transportSerial = command.serial;
}

void MixEngine::Unlink(SourceVoice* voice) {
  // `link` is the address of the pointer that leads to a voice, either the list head or a
  // predecessor's next, so removing the first voice needs no special case. A voice that is not in
  // the list changes nothing.
  for (SourceVoice** link = &voices_; *link != nullptr; link = &(*link)->next) {
    if (*link == voice) {
      *link = voice->next;
      voice->next = nullptr;
      return;
    }
  }
}

}  // namespace engine
