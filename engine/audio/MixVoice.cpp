/*
 * Mixes one source into an output block: its main clip and its one-shots, each going from the gain
 * of the last block to the current target. New one-shots go to the front of a linked list. They
 * leave it through the return queue when they finish or are stopped, and the destructor deletes
 * those still linked.
 */
#include "engine/audio/MixVoice.h"

#include "engine/audio/NodeReturnQueue.h"

namespace engine {

SourceVoice::~SourceVoice() {
  while (oneShots_ != nullptr) {
    OneShotVoice* following = oneShots_->next;
    delete oneShots_;
    oneShots_ = following;
  }
}

void SourceVoice::AddOneShot(OneShotVoice* oneShot) {
  oneShot->next = oneShots_;
  oneShots_ = oneShot;
  oneShotsPaused = false;
}

void SourceVoice::StopOneShots(NodeReturnQueue& returns) {
  while (oneShots_ != nullptr) {
    // Read before Return, because the main thread may delete the node once it is queued.
    OneShotVoice* following = oneShots_->next;
    returns.Return(oneShots_);
    oneShots_ = following;
  }
}

void SourceVoice::Render(float* out, int frames, int outputRate, NodeReturnQueue& returns) {
  const float level = mute ? 0.0f : volume;
  const StereoGain monoTarget = PanGain(pan, level, 1);
  const StereoGain stereoTarget = PanGain(pan, level, 2);
  const bool mainSounds = playback.state == PlayState::Playing && hasClip();
  const bool oneShotsSound = oneShots_ != nullptr && !oneShotsPaused;
  if (!audible_) {
    monoGain_ = monoTarget;
    stereoGain_ = stereoTarget;
  }
  auto renderOne = [&](const AudioClip& played, ClipCursor& cursor, float scale) {
    const bool mono = played.channels() == 1;
    StereoGain from = mono ? monoGain_ : stereoGain_;
    StereoGain to = mono ? monoTarget : stereoTarget;
    // The scale goes on both ends of the ramp, so all clips can share the source's gains: with
    // 0.5, a ramp from 0.2 to 0.8 runs from 0.1 to 0.4.
    from = {from.left * scale, from.right * scale};
    to = {to.left * scale, to.right * scale};
    return RenderClip(played, cursor, from, to, kGainRampFrames, out, frames);
  };
  const double rateRatio = static_cast<double>(pitch) / outputRate;

  if (mainSounds) {
    // The step is in clip frames per output frame: at pitch 1, a 22050 Hz clip on a 44100 Hz
    // output moves 0.5 a frame.
    ClipCursor cursor{playback.position, rateRatio * clip->sampleRate(), loop};
    if (renderOne(*clip, cursor, 1.0f)) {
      playback = playback.Stopped();
    } else {
      playback.position = cursor.position;
    }
  }
  if (oneShotsSound) {
    // Walks by the pointer that leads to each shot, so taking out the first one needs no special
    // case.
    for (OneShotVoice** link = &oneShots_; *link != nullptr;) {
      OneShotVoice& shot = **link;
      ClipCursor cursor{shot.position, rateRatio * shot.clip->sampleRate(), false};
      if (renderOne(*shot.clip, cursor, shot.volumeScale)) {
        *link = shot.next;
        returns.Return(&shot);
      } else {
        shot.position = cursor.position;
        link = &shot.next;
      }
    }
  }
  // Stored only now, since every clip above ramps from the old gains.
  monoGain_ = monoTarget;
  stereoGain_ = stereoTarget;
  audible_ = mainSounds || oneShotsSound;
}

}  // namespace engine
