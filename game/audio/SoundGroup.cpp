/*
 * Plays a random clip of a group, limited in rate. OnCreate gathers the clips; PlayRandomSound
 * checks the time since the last play, draws an index and a pitch, and passes the clip to the
 * sound manager. currentIdx and treeSoundTime carry over to the next call.
 */
#include "game/audio/SoundGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"

namespace {

// A generator that keeps giving the same index is not to hang the game; after this many draws the
// next index is taken.
constexpr int kMaxDraws = 1000;

}  // namespace

void SoundGroup::OnCreate() { clips = gameObject().GetComponents<SoundSource>(); }

int SoundGroup::DrawIndex(int count, int current) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const int index = engine::Random::Range(0, count);
    if (index != current) return index;
  }
  // Reached after kMaxDraws repeats: with count 3 and current 2 it gives 0.
  return (current + 1) % count;
}

float SoundGroup::DrawPitch(float pitchOffset, float variation) {
  if (pitchOffset == 0 && variation == 0) return 1;
  // Variation 0.1 and offset 0.2 give a pitch between 1.1 and 1.3.
  const float deviation = engine::Random::Range(0, 2) == 0 ? engine::Random::Range(-variation, 0.0f)
                                                           : engine::Random::Range(0.0f, variation);
  return 1 + deviation + pitchOffset;
}

void SoundGroup::PlayRandomSound(float pitchOffset, float panning) {
  const double now = engine::Time::unscaledTime();
  // The comparison is strict: a play exactly soundLimit seconds after the last one is dropped, and
  // with a limit of 0 so is a second play at the same clock reading.
  if (!(now - treeSoundTime > soundLimit)) return;
  const int index = DrawIndex(static_cast<int>(clips.size()), currentIdx);
  if (index < 0) {
    engine::Log::Warning("SoundGroup@PlayRandomSound: " + gameObject().name() + " has no clips");
    return;
  }
  currentIdx = index;
  SoundSource* clip = clips[static_cast<std::size_t>(index)];
  if (!clip) return;
  clip->setPitch(DrawPitch(pitchOffset, soundPitchVariation));
  // A pan once set stays on the clip for later plays without panning.
  if (panning != 0) clip->setPanStereo(panning);
  if (SoundManager::Instance) SoundManager::Instance->PlayEffect(clip);
  // Set even when effects are off and nothing sounds, but not for an empty group or a null clip.
  treeSoundTime = now;
}

void SoundGroup::Register() {
  engine::ComponentRegistry::Register<SoundGroup>("SoundGroup")
      .Field("soundLimit", &SoundGroup::soundLimit)
      .Field("soundPitchVariation", &SoundGroup::soundPitchVariation);
}
